#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/company_place.h"
#include "tests/support/running.h"
#include "tests/support/test_company.h"

namespace quor {
namespace {

using Words = std::vector<std::string>;

class ProgramTest : public testing::Test {
 protected:
  // In the test's folder; `sample.quor` there is what a call without --company opens.
  Outcome quor(const Words& words) const { return run_quor(folder_.path(""), words); }

  // Two people, tariffs of 130 and 0,8, one category.
  void given_company() const {
    TestCompany company(folder_.path("sample.quor"));
    company.given_tariffs();
    company.given_time_codes();
    const auto category = company.given_category("A lygis, \"13\"", {{"2005.01.01", 9.7}});
    const auto top = company.given_department("Skyrius");
    const auto below = company.given_department("Poskyris", top);
    const auto first = company.given_employee("Žilinas", top);
    const auto second = company.given_employee("Čepaitė", below);
    company.given_service(second, parse_date("2005.01.31"), 3, 11);
    company.given_position({.employee = first, .category = category, .share = 0.5});
    company.given_position({.employee = second, .category = category, .contract = "K2"});
  }

  // One line for the user that names the value; a hint below it when the words of the call are off.
  static void expect_refused(const Outcome& run, int status, const std::string& named) {
    EXPECT_EQ(run.status, status) << run.err;
    EXPECT_TRUE(run.err.starts_with("quor: ")) << run.err;
    EXPECT_NE(run.err.substr(0, run.err.find('\n')).find(named), std::string::npos) << run.err << " names " << named;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), status) << run.err;
    EXPECT_EQ(run.err.ends_with("\nPagalba: quor --help\n"), status == 2) << run.err;
  }

  TemporaryFolder folder_;
};

TEST_F(ProgramTest, TheSampleCompanyIsTheSameForTheSameNumberAndSeed) {
  const auto everything = [&](const std::string& company, const char* employees, const char* seed) {
    const Outcome made = quor({"init", "--company", company, "--employees", employees, "--seed", seed});
    EXPECT_EQ(made.out, "Sukurta pavyzdinė įmonė „" + company + "“: darbuotojų " + employees + ".\n");
    std::string all = quor({"month", "2008-01", "--company", company, "--format", "csv"}).out;
    for (const char* set : {"Departments", "Employees", "Indications", "SalaryCodes", "OfficeEmployeeExperience",
                            "OfficeEmployeeExtraCharges"}) {
      const Outcome run = quor({"get", set, "--company", company, "--format", "json"});
      EXPECT_EQ(run.err, "");
      all += run.out;
    }
    return all + quor({"get", "OfficeEmployeeSettings", "'2008.01.31'", "--company", company}).out;
  };
  const std::string first = everything("a.quor", "12", "5");
  EXPECT_EQ(std::count(first.begin(), first.end(), '\r') > 10, true) << first;
  EXPECT_NE(first, everything("b.quor", "12", "6"));
  EXPECT_EQ(first, everything(backends().back().make_place()->address(), "12", "5"));
}

TEST_F(ProgramTest, WhatIsNoCompanyOnAServerIsNamedWithoutItsPassword) {
  const Backend server = backends().back();
  const auto taken = server.make_place(), bare = server.make_place();
  Database::create(taken->address());
  const auto with_password = [](std::string address) { return address.insert(address.find('@'), ":slapta"); };
  struct Case {
    std::string company;
    const char* named;
  };
  const std::vector<Case> away = {
      {"postgresql://ona:slapta@127.0.0.1:1/alga", "„postgresql://ona@127.0.0.1:1/alga“"},
      {server_address("quor:slapta", "nera"), "„nera“"},
      {server_address("ona:slapta", "postgres"), "„ona“"},
      {"postgresql://ona:slapta@/alga?slapta", "postgresql://"},
  };
  const auto refuses = [&](Words words, std::vector<Case> cases, const Case& one_more) {
    cases.push_back(one_more);
    words.insert(words.end(), {"--company", ""});
    for (const Case& c : cases) {
      SCOPED_TRACE(words[0] + " " + c.company);
      words.back() = c.company;
      const Outcome run = quor(words);
      expect_refused(run, 1, c.named);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.find("slapta"), std::string::npos) << run.err;
    }
  };
  refuses({"get", "Departments"}, away, {with_password(bare->address()), "nėra įmonės: „postgresql://quor@/company_"});
  refuses({"month", "2008-01"}, away, {with_password(bare->address()), "nėra įmonės"});
  refuses({"init"}, away, {with_password(taken->address()), "įmonė jau yra: „postgresql://quor@/company_"});
  const Outcome made = quor({"init", "--company", with_password(bare->address())});
  EXPECT_EQ(std::to_string(made.status) + made.err, "0");
  EXPECT_EQ(made.out, "Sukurta pavyzdinė įmonė „" + bare->address() + "“: darbuotojų 30.\n");
}

TEST_F(ProgramTest, AMethodsResultIsPrintedAsJson) {
  given_company();
  std::ofstream(folder_.path("skalė.json"))
      << R"({"fields":[{"name":"GUID","type":"text"},{"name":"RowGUID","type":"text"},{"name":"YearFrom","type":)"
         R"("int16"},{"name":"YearTo","type":"int16"},{"name":"Percentage","type":"double"}],)"
         R"("rows":[["A","a",0,5,2.5],["A","b",5,10,5]]})";
  const std::string tariff =
      R"({"fields":[{"name":"ConstantID","type":"int32"},{"name":"ConstantValue","type":"double"}])";
  const std::string supplement =
      R"({"fields":[{"name":"ExtraChargePercentage","type":"double"},{"name":"Comment","type":"text"}])";
  const struct {
    Words words;
    std::string value;
  } cases[] = {
      {{"GetMonthSalaryValue", "130", "9.7", "1"}, "1260"},
      {{"GetMonthSalaryValue", "-130", "9,7", "true"}, "1262"},  // true is -1
      {{"GetMonthSalaryValue", "1265", "1", "0.001"}, "1.27"},
      {{"GetMMACode"}, "\"MMA_VT\""},
      {{"GetPersonalExtraChargeComponents", "2", "2008.02.01"},
       supplement + R"(,"rows":[[5,"Tarnybos stažas datai 2008.02.01 (metai): 7"]]})"},
      {{"GetSalaryConstant", "0", "2008.01.31"}, tariff + R"(,"rows":[[1,130]]})"},
      {{"GetPercentageByExperience", "4", "@skalė.json"}, "2.5"},
      {{"GetPercentageByExperience", "4", "@OfficeEmployeeSettings:'2008.01.31'"}, "3"},
      {{"GetExtraUIOByGUID", "K2N1", "2008.01.31"}, R"({"object":"O04020002"})"},
  };
  for (const auto& c : cases) {
    Words words = {"call"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const Outcome run = quor(words);
    EXPECT_EQ(run.out, R"({"Code":0,"Message":"","Value":)" + c.value + ",\"messages\":[]}\n") << c.words[0];
    EXPECT_EQ(std::to_string(run.status) + run.err, "0") << c.words[0];
  }
  EXPECT_EQ(quor({"call", "GetActionComponents", "salaryTariff"}).out,
            R"({"Code":0,"Message":"No action.","Value":null,"messages":[]})"
            "\n");
}

TEST_F(ProgramTest, AFailingMethodPrintsItsResultAndItsBoxes) {
  given_company();
  const Outcome run = quor({"call", "GetSalaryConstant", "0"});
  EXPECT_EQ(run.status, 1);
  const std::string text = R"("Method GetSalaryConstant:\r\nKlaidingi parametrai!")";
  EXPECT_EQ(run.out, R"({"Code":777,"Message":)" + text + R"(,"Value":null,"messages":[{"text":)" + text +
                         R"(,"icon":"exclamation","buttons":"ok","title":"Quor"}]})" + "\n");
  EXPECT_TRUE(run.err.starts_with("[exclamation] Quor: Method GetSalaryConstant:")) << run.err;
}

TEST_F(ProgramTest, RecordSetsAndTheMonthComeInThreeFormats) {
  given_company();
  const struct {
    Words words;
    const char* out;
    const char* err = "";
  } cases[] = {
      {{"get", "SalaryConstants", "'2008.01.31'", "--format", "csv"},
       "ConstantTypeID,Code,Name,DateFrom,ConstantValue\r\n"
       "1,MMA_VT,Konstanta MMA_VT,2005-01-01,130\r\n"
       "2,MVA_VT,Konstanta MVA_VT,2005-01-01,0.8\r\n"},
      {{"get", "Departments", "--format=json"},
       R"({"fields":[{"name":"ID","type":"int32"},{"name":"ParentID","type":"int32"},{"name":"Name","type":"text"}],)"
       R"("rows":[[2,1,"Poskyris"],[1,null,"Skyrius"]]})"
       "\n"},
      {{"export", "departments", "--format", "json"},
       R"({"fields":[{"name":"id","type":"int32"},{"name":"parent_id","type":"int32"},{"name":"name","type":"text"}],)"
       R"("rows":[[1,null,"Skyrius"],[2,1,"Poskyris"]]})"
       "\n"},
      {{"month", "2008-02"},
       "Pavardė, vardas  Pareigybių kategorija  Koeficientas  Bazinė alga  Etatas  Pareiginė alga  Mėnesio alga"
       "  Tarnybos metai  Stažo priedo %  Stažo priedas  Priedų suma  Priemokų suma  Iš viso  Patikra\n"
       "---------------  ---------------------  ------------  -----------  ------  --------------  ------------"
       "  --------------  --------------  -------------  -----------  -------------  -------  -------\n"
       "Čepaitė          A lygis, \"13\"                  9,70       130,00       1         1260,00       1260,00"
       "               7               5          63,00         0,00           0,00  1260,00  \n"
       "Žilinas          A lygis, \"13\"                  9,70       130,00     0,5          630,00        630,00"
       "               0               0           0,00         0,00           0,00   630,00  \n",
       "Apskaičiuota žmonių: 2 iš 2; pakeista dokumentų: 2; klaidų: 0; viršija ribą: 0.\n"},
      {{"month", "2008-02", "--department", "2", "--format", "csv"},
       "\"Pavardė, vardas\",Pareigybių kategorija,Koeficientas,Bazinė alga,Etatas,Pareiginė alga,Mėnesio alga,"
       "Tarnybos metai,Stažo priedo %,Stažo priedas,Priedų suma,Priemokų suma,Iš viso,Patikra\r\n"
       "Čepaitė,\"A lygis, \"\"13\"\"\",9.7,130,1,1260,1260,7,5,63,0,0,1260,\r\n",
       "Apskaičiuota žmonių: 1 iš 1; pakeista dokumentų: 0; klaidų: 0; viršija ribą: 0.\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = quor(c.words);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(std::to_string(run.status) + run.err, std::string("0") + c.err);
  }
}

TEST_F(ProgramTest, AResultGoesToAFileWholeOrNotAtAll) {
  given_company();
  const std::string file = folder_.path("rezultatas.csv");
  const auto written = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const Outcome run = quor({"get", "Departments", "--format", "csv", "--output", file});
  EXPECT_EQ(std::to_string(run.status) + run.out + run.err, "0");
  EXPECT_EQ(written(), "ID,ParentID,Name\r\n2,1,Poskyris\r\n1,,Skyrius\r\n");
  expect_refused(quor({"get", "Nieko", "--output", file}), 1, "„Nieko“");
  EXPECT_EQ(written(), "ID,ParentID,Name\r\n2,1,Poskyris\r\n1,,Skyrius\r\n");
  expect_refused(quor({"get", "Departments", "--output", file + "/x"}), 1, "rezultatas.csv/x“");
}

TEST_F(ProgramTest, AResultThatHarmsOrGoesNowhereIsRefused) {
  given_company();
  const std::string go = "cd '" + folder_.path("") + "' && " + VELMORA_PROGRAM;
  const auto status_of = [&](const std::string& words) {
    return WEXITSTATUS(std::system((go + " " + words + " 2>err").c_str()));
  };
  ASSERT_EQ(status_of("export employees >e.csv"), 0);
  std::ofstream(folder_.path("a.json")) << "{}";
  std::ofstream(folder_.path("err")).flush();
  const std::string before = folder_.contents();
  for (const char* words :
       {"get Departments --output sample.quor", "get Departments >>sample.quor",
        "month 2008-01 --output ./sample.quor-journal", "import employees e.csv --output e.csv",
        "import employees e.csv >>e.csv", "call GetMMACode @a.json --output ./a.json",
        "init --company b.quor --output b.quor", "export --all sample.quor-wal", "--help >/dev/full",
        "get Departments >/dev/full", "get Departments --output /dev/full", "get Departments 0<&- 1>&-"}) {
    EXPECT_EQ(status_of(words), 1) << words;
    std::ofstream(folder_.path("err")).flush();
    EXPECT_EQ(folder_.contents(), before) << words;
  }
  EXPECT_EQ(status_of("get Departments --output d.csv 0<&- 1>&-"), 0);
  // Nothing of what is said goes into the connection.
  const auto place = backends().back().make_place();
  EXPECT_EQ(status_of("init --company '" + place->address() + "' 0<&- 1>&- 2>&-"), 1) << "only its text is lost";
  EXPECT_EQ(status_of("month 2008-01 --output m.txt --company '" + place->address() + "' 0<&- 1>&- 2>&-"), 0);
}

TEST_F(ProgramTest, AKilledInitLeavesNoCompany) {
  for (const Backend& backend : backends()) {
    SCOPED_TRACE(backend.name);
    const auto place = backend.make_place();
    int killed = 0;
    for (int wait = 0; wait < 5; ++wait) {
      RunningQuor running(folder_.path(""), {"init", "--employees", "5000", "--company", place->address()});
      usleep(50000 + 100000 * static_cast<unsigned>(wait));
      if (!running.stop(SIGKILL)) break;
      const Outcome found = quor({"get", "Departments", "--company", place->address()});
      if (found.status == 0) break;  // killed on its way out, with the company whole
      ++killed;
      expect_refused(found, 1, "į");
    }
    EXPECT_GT(killed, 0);
  }
}

TEST_F(ProgramTest, WordsThatAreOffAreNamedAndChangeNothing) {
  given_company();
  std::ofstream(folder_.path("ne.json")) << "{";
  std::ofstream(folder_.path("gilus.json")) << std::string(30000, '[') + std::string(30000, ']');
  std::ofstream(folder_.path("laukai.json")) << R"({"fields":[{"name":"a","type":"pinigai"}],"rows":[]})";
  const struct {
    Words words;
    int status;
    const char* named;
  } cases[] = {
      {{}, 2, "komandos"},
      {{"pabaiga"}, 2, "„pabaiga“"},
      {{"month"}, 2, "MĖNUO"},
      {{"month", "2008-01", "2008-02"}, 2, "„2008-01“"},
      {{"month", "2008-13"}, 2, "„2008-13“"},
      {{"month", "2008-01", "--department", "x"}, 2, "x"},
      {{"month", "2008-01", "--department", "99"}, 1, "99"},
      {{"month", "2008-01", "--spalva"}, 2, "„--spalva“"},
      {{"month", "2008-01", "--format", "pdf"}, 2, "„pdf“"},
      {{"month", "2008-01", "--today", "rytoj"}, 2, "„rytoj“"},
      {{"month", "2008-01", "--plugin", "nėra.so"}, 1, "„nėra.so“"},
      {{"get"}, 2, "RINKINYS"},
      {{"get", "Nieko"}, 1, "„Nieko“"},
      {{"get", "SalaryConstants", "2008.01.31"}, 1, "„2008.01.31“"},
      {{"get", "Departments", "--format", "JSON"}, 2, "„JSON“"},
      {{"call"}, 2, "METODAS"},
      {{"call", "GetMonthSalaryValue", "130"}, 1, "1"},
      {{"call", "GetMonthSalaryValue", "a", "1", "1"}, 1, "„a“"},
      {{"call", "GetPercentageByExperience", "5", "@nėra.json"}, 1, "„nėra.json“"},
      {{"call", "GetPercentageByExperience", "5", "@ne.json"}, 1, "„ne.json“"},
      {{"call", "GetPercentageByExperience", "5", "@laukai.json"}, 1, "„pinigai“"},
      {{"call", "GetPercentageByExperience", "5", "@Nieko:1"}, 1, "„Nieko“"},
      {{"call", "GetPercentageByExperience", "5", "@gilus.json"}, 1, "Failo „gilus.json“ JSON įdėtas giliau kaip 64"},
      {{"call", "GetMMACode", std::string(40000, '[') + std::string(40000, ']')}, 1, "giliau kaip 64"},
      {{"month", std::string(40000, '[') + ",]"}, 2, "„[["},
      {{"get", "Departments", "x", "postgresql://ona:slapta@h/b"}, 2, "„postgresql://ona@h/b“"},
      {{"get", "Departments", "--company", "HOST=h password=slapta"}, 1, "„HOST=h …“"},
      {{"export", "--all", "x", "--format", "json"}, 2, "„json“"},
      {{"init", "--company", "nauja.quor", "--employees", "0"}, 2, "0"},
      {{"init", "--company", "nauja.quor", "--employees", "daug"}, 2, "daug"},
      {{"init", "--company", "nauja.quor", "--seed", "x"}, 2, "x"},
  };
  const std::string before = folder_.contents();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.empty() ? "" : c.words[0] + " … " + c.words.back());
    const Outcome run = quor(c.words);
    expect_refused(run, c.status, c.named);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder_.contents(), before);
  }
  for (const auto& [method, hint] : {std::pair{"getmmacode", "GetMMACode"}, {"Nieko", "„Nieko“"}}) {
    const Outcome run = quor({"call", method});
    expect_refused(run, 1, std::string("„") + method + "“");
    EXPECT_NE(run.err.find(hint), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "{\"Code\":0,\"Message\":\"\",\"Value\":null,\"messages\":[]}\n") << "an empty result";
  }
}

TEST_F(ProgramTest, WhatIsNoCompanyIsNamedAndLeftAsItIs) {
  given_company();
  std::ofstream(folder_.path("tekstas.quor")) << "Ne įmonė, o tekstas.";
  const std::string before = folder_.contents();
  const std::pair<Words, const char*> cases[] = {{{"get", "Departments"}, "nėra.quor"},
                                                 {{"get", "Departments"}, "tekstas.quor"},
                                                 {{"month", "2008-01"}, "tekstas.quor/x"},
                                                 {{"init"}, "sample.quor"},
                                                 {{"init"}, "."},
                                                 {{"init"}, "nėra/nauja.quor"}};
  for (const auto& [command, company] : cases) {
    SCOPED_TRACE(command[0] + " " + company);
    Words words = command;
    words.insert(words.end(), {"--company", company});
    const Outcome run = quor(words);
    expect_refused(run, 1, std::string("„") + company + "“");
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(folder_.contents(), before);
}

TEST_F(ProgramTest, TheUserOfTheCallIsKeptWithWhatItChanges) {
  given_company();
  for (const auto& [month, user] : {std::pair{"2007-11", ""}, {"2007-12", "Ona"}}) {
    EXPECT_EQ(quor({"month", "close", month, "--despite", "bandymas", "--user", user}).status, 0);
  }
  const std::string closed = quor({"export", "closed_months"}).out;
  EXPECT_NE(closed.find("\n2007-11,konsolė,"), std::string::npos) << closed;
  EXPECT_NE(closed.find("\n2007-12,Ona,"), std::string::npos) << closed;
}

}  // namespace
}  // namespace quor
