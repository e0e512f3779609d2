// Opening and making a company's file, and everything that can stand in the way. A refusal says why, names the file and
// changes nothing.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/company_place.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

// Root may write everywhere; what a refused right does is seen as someone else.
class AsSomeoneElse {
 public:
  AsSomeoneElse() {
    if (::geteuid() == 0 && ::seteuid(65534) != 0) throw std::runtime_error("seteuid");
  }
  ~AsSomeoneElse() {
    if (::getuid() == 0 && ::seteuid(0) != 0) std::abort();
  }
};

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Anyone may do anything, but for what a case takes away.
class OpenRights {
 public:
  explicit OpenRights(const TemporaryFolder& folder) : usual_(::umask(0)) {
    fs::permissions(folder.path("."), fs::perms(0777));
  }
  ~OpenRights() { ::umask(usual_); }

 private:
  mode_t usual_;
};

struct Case {
  const char* name;
  StoreFault fault;
  std::function<void(const std::string& path)> given;
  std::string file = "x.db";
};

TEST(OpeningAFile, RefusesWhatIsNoCompany) {
  const auto company = [](const std::string& path) { Database::create(path); };
  const Case kCases[] = {
      {"no file", StoreFault::kMissing, [](const std::string&) {}},
      {"no folder", StoreFault::kMissing, [](const std::string&) {}, "none/x.db"},
      {"a folder", StoreFault::kNotACompany, [](const std::string& path) { fs::create_directory(path); }},
      {"an empty file", StoreFault::kNotACompany, [](const std::string& path) { write(path, ""); }},
      {"some text", StoreFault::kNotACompany, [](const std::string& path) { write(path, std::string(5000, 'a')); }},
      {"a database of something else", StoreFault::kNotACompany,
       [&](const std::string& path) {
         company(path);
         Database::open(path)->execute("ALTER TABLE schema_migrations RENAME COLUMN number TO version");
         fs::permissions(path, fs::perms(0666));
       }},
      {"a file of somebody else's", StoreFault::kNotWritable,
       [&](const std::string& path) {
         company(path);
         fs::permissions(path, fs::perms(0000));
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.path(c.file);
    const OpenRights rights(folder);
    c.given(path);
    const std::string before = folder.contents();
    Refusal refusal;
    {
      AsSomeoneElse someone;
      refusal = refusal_of([&] { Database::open(path); });
    }
    EXPECT_EQ(refusal.fault, c.fault) << refusal.text;
    EXPECT_NE(refusal.text.find("„" + path + "“"), std::string::npos) << refusal.text;
    EXPECT_EQ(folder.contents(), before);
  }
}

TEST(OpeningAFile, LetsACompanyBeSeenThatMayNotBeWritten) {
  const struct {
    const char* name;
    int file, folder;
    const char* reason;
  } kCases[] = {
      {"the file", 0444, 0777, "įmonės failo negalima keisti: „"},
      {"the folder", 0666, 0555, "į įmonės failo aplanką negalima rašyti: „"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.path("x.db");
    Database::create(path)->execute(
        "DELETE FROM counters WHERE name = 'sort_key_rule'");  // as an older program left it
    fs::permissions(path, fs::perms(c.file));
    fs::permissions(folder.path("."), fs::perms(c.folder));
    const std::string before = folder.contents();
    {
      AsSomeoneElse someone;
      const auto database = Database::open(path);
      EXPECT_EQ(count(*database, "company"), 1);
      const Refusal refusal = refusal_of([&] { Transaction transaction(*database); });
      EXPECT_EQ(refusal.fault, StoreFault::kNotWritable);
      EXPECT_EQ(refusal.text, c.reason + path + "“");
      EXPECT_EQ(refusal_of([&] { database->execute("DELETE FROM company"); }).fault, StoreFault::kNotWritable);
    }
    EXPECT_EQ(folder.contents(), before);
    Database::open(path)->execute("DELETE FROM schema_migrations WHERE number > 1");
    AsSomeoneElse someone;
    EXPECT_EQ(refusal_of([&] { Database::open(path); }).fault, StoreFault::kNotWritable) << "it lacks tables";
  }
}

TEST(OpeningAFile, GivesUpSoonWhenAnotherProgramHoldsIt) {
  TemporaryFolder folder;
  const auto holder = Database::create(folder.path("x.db"));
  holder->execute("BEGIN IMMEDIATE");
  EXPECT_NO_THROW(Database::open(folder.path("x.db")));  // reading goes on beside a writer
  holder->execute("COMMIT");
  holder->execute("BEGIN EXCLUSIVE");
  const Refusal refusal = refusal_of([&] { Database::open(folder.path("x.db")); });
  EXPECT_EQ(refusal.fault, StoreFault::kLocked);
  EXPECT_NE(refusal.text.find("kita programa: „" + folder.path("x.db") + "“"), std::string::npos) << refusal.text;
}

TEST(MakingAFile, RefusesWhereItCannotStand) {
  const Case kCases[] = {
      {"a file is there", StoreFault::kAlreadyThere, [](const std::string& path) { write(path, "mine"); }},
      {"a folder is there", StoreFault::kAlreadyThere, [](const std::string& path) { fs::create_directory(path); }},
      {"a link to nothing is there", StoreFault::kAlreadyThere,
       [](const std::string& path) { fs::create_symlink("none", path); }},
      {"no folder", StoreFault::kMissing, [](const std::string&) {}, "none/x.db"},
      {"a journal is there, which would be played into the new file", StoreFault::kAlreadyThere,
       [](const std::string& path) { write(path + "-journal", "mine"); }},
      {"a folder that may not be written", StoreFault::kNotWritable,
       [](const std::string& path) { fs::permissions(fs::path(path).parent_path(), fs::perms(0555)); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const OpenRights rights(folder);
    c.given(folder.path(c.file));
    const std::string before = folder.contents();
    Refusal refusal;
    {
      AsSomeoneElse someone;
      refusal = refusal_of([&] { Database::create(folder.path(c.file)); });
    }
    EXPECT_EQ(refusal.fault, c.fault) << refusal.text;
    EXPECT_NE(refusal.text.find("„" + folder.path(c.file)), std::string::npos) << refusal.text;
    EXPECT_EQ(folder.contents(), before);
  }
}

// No file may grow past `bytes` while it lives.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit small{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit usual_{};
};

TEST(AFullDisk, LeavesNoHalfMadeFile) {
  TemporaryFolder folder;
  {
    FullDisk disk(20000);  // room for the first tables only
    EXPECT_EQ(refusal_of([&] { Database::create(folder.path("x.db")); }).fault, StoreFault::kFailed);
  }
  EXPECT_EQ(folder.contents(), "");
  EXPECT_NO_THROW(Database::create(folder.path("x.db")));
}

TEST(AFullDisk, LeavesTheCompanyFitForTheNextTransaction) {
  TemporaryFolder folder;
  const auto database = Database::create(folder.path("x.db"));
  const auto rename = [&] {
    Transaction transaction(*database);
    database->execute("UPDATE company SET name = :p0", {std::string(500000, 'x')});
    transaction.commit();
  };
  {
    FullDisk disk(fs::file_size(folder.path("x.db")) + 10000);
    EXPECT_EQ(refusal_of(rename).fault, StoreFault::kFailed);
  }
  EXPECT_EQ(count(*database, "company WHERE name = ''"), 1);
  rename();
  EXPECT_EQ(count(*database, "company WHERE name = ''"), 0);
}

TEST(OpeningAServer, NamesTheAddressWithoutItsPassword) {
  const struct {
    const char *address, *shown;
  } kCases[] = {
      {"postgresql://ona:slapta@127.0.0.1:1/alga", "„postgresql://ona@127.0.0.1:1/alga“"},
      {"postgres://ona@127.0.0.1:1/alga?password=slapta&connect_timeout=1", "„postgresql://ona@127.0.0.1:1/alga“"},
      {"postgresql://ona:slapta@/alga?host=/no/such/folder", "„postgresql://ona@/alga?host=/no/such/folder“"},
      {" POSTGRESQL://ona:slapta@127.0.0.1:1/alga", "„postgresql://ona@127.0.0.1:1/alga“"},
      // No address of a server, or not the one that was meant.
      {"postgresql://ona:slapta@127.0.0.1/alga?slapta", "„postgresql://ona:…@127.0.0.1/alga…“"},
      {"postgresql://ona:7/slapta@127.0.0.1/alga", "„postgresql://ona:…@127.0.0.1/alga“"},
      {"postgresql://ona:x@slapta@127.0.0.1/alga", "„postgresql://ona:…@127.0.0.1/alga“"},
      {"postgresql://ona:slapta", "„postgresql://ona:…“"},
      {"postgresql:/ona:slapta@h/alga", "„postgresql:…@h/alga“"},
      {"mysql://ona:slapta@h/alga", "„mysql://ona:…@h/alga“"},
      {"ona:slapta@h/alga", "„ona:…@h/alga“"},
      {"host=h user=ona PASSWORD = 'sla pta slapta'", "„host=h user=ona …“"},
      {"dbname=alga", "„dbname=alga“"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(refusal_of([&] { Database::create(c.address); }).fault, StoreFault::kMissing);
    const auto refusal = refusal_of([&] { Database::open(c.address); });
    EXPECT_EQ(refusal.fault, StoreFault::kMissing);
    EXPECT_NE(refusal.text.find(c.shown), std::string::npos) << refusal.text;
    EXPECT_EQ(refusal.text.find("slapta"), std::string::npos) << refusal.text;
    EXPECT_EQ(refusal.text.find('\n'), std::string::npos) << refusal.text;
  }
}

TEST(OpeningAServer, SaysWhyItIsNotReached) {
  const auto place = backends()[1].make_place();
  Database::create(place->address())->execute("CREATE ROLE viewer LOGIN");
  const auto owner = Database::open(place->address());
  const struct {
    std::string address;
    const char* reason;
  } kCases[] = {
      {"postgresql://ona@127.0.0.1:1/alga", "serveris ten neveikia arba neįsileidžia: patikrinkite adresą ir prievadą"},
      {"postgresql://ona@no.such.host.invalid/alga", "serverio „no.such.host.invalid“ rasti nepavyko"},
      {server_address("quor", "nera"), "serveryje nėra bazės „nera“"},
      {server_address("ona", "postgres"), "serveris neįsileidžia naudotojo „ona“"},
  };
  for (const auto& c : kCases) {
    const std::string text = refusal_of([&] { Database::open(c.address); }).text;
    EXPECT_TRUE(text.ends_with(std::string("“: ") + c.reason)) << text;
  }
  // A user who may only read.
  owner->execute("GRANT SELECT ON ALL TABLES IN SCHEMA public TO viewer");
  std::string viewed = place->address();
  const auto viewer = Database::open(viewed.replace(viewed.find("quor@"), 4, "viewer"));
  EXPECT_EQ(count(*viewer, "company"), 1);
  EXPECT_EQ(refusal_of([&] { Transaction transaction(*viewer); }).text,
            "įmonės duomenų negalima keisti: „" + viewer->name() + "“");
  owner->execute("DROP OWNED BY viewer");
  owner->execute("DROP ROLE viewer");
}

}  // namespace
}  // namespace quor
