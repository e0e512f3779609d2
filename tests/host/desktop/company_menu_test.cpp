// Companies are made, opened and left from the window's menu.
#include "host/desktop/window/company_menu.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include "host/desktop/window/company_session.h"
#include "host/desktop/window/main_window.h"
#include "host/desktop/window/new_company_dialog.h"
#include "host/desktop/window/recent_companies.h"
#include "host/sample/start_company.h"
#include "host/store/backup.h"
#include "tests/support/test_company.h"
#include "tests/support/window_acts.h"

namespace quor {
namespace {

TEST(RecentCompanies, AreEightAtMostTheLastFirstAndWithoutPasswords) {
  QSettings().remove("recent");
  for (int n = 0; n < 9; ++n) remember_company(QString("/a/%1.quor").arg(n));
  remember_company("postgresql://ona:slapta@serveris/baze");
  remember_company("/a/3.quor");
  remember_company(":memory:");
  QStringList expected = {"/a/3.quor", "postgresql://ona@serveris/baze"};
  for (const int n : {8, 7, 6, 5, 4, 2}) expected << QString("/a/%1.quor").arg(n);
  EXPECT_EQ(recent_companies(), expected);
  forget_company("/a/8.quor");
  EXPECT_EQ(recent_companies().size(), 7);
  QSettings().remove("recent");
}

class CompanyMenuTest : public testing::Test {
 protected:
  CompanyMenuTest() { bring_up(window_); }

  const TemporaryFolder folder_;
  TestCompany company_;
  DesktopApplication application_{company_.company(), {.title = "Testas", .today = day("2008.01.31")}, test_edge()};
  MainWindow window_{application_};
};

TEST_F(CompanyMenuTest, ANewOneIsMadeWholeAndThenTheWindowLeavesForIt) {
  const std::string place = folder_.path("nauja.quor");
  const NextWindows next({[&](QWidget& dialog) {
                            type(QString::fromStdString(place));
                            press(Qt::Key_Return);  // no name yet: refused
                            settle();
                            for (auto* field : dialog.findChildren<QLineEdit*>()) {
                              if (field->isEnabled() && field->text().isEmpty() && field->placeholderText().isEmpty())
                                field->setFocus();
                            }
                            type("Mano įstaiga");
                            press(Qt::Key_Return);
                          },
                          [](QWidget& refusal) {
                            EXPECT_TRUE(said(refusal).contains("įstaigos pavadinimą"));
                            press(Qt::Key_Return);
                          }});
  press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  settle();
  EXPECT_FALSE(window_.isVisible());
  const NextCompany left_for = window_.take_next();
  ASSERT_TRUE(left_for.database);
  EXPECT_EQ(left_for.address, place);
  EXPECT_EQ(count(*left_for.database, "company WHERE name = 'Mano įstaiga'"), 1);
}

TEST_F(CompanyMenuTest, AnAddressWithASlipLeavesEverythingAsItWas) {
  const NextWindows next({[&](QWidget& dialog) {
                            type(QString::fromStdString(folder_.path("nėra.quor")));
                            press(Qt::Key_Return);
                            settle();
                            dialog.close();
                          },
                          [](QWidget& refusal) {
                            EXPECT_TRUE(said(refusal).contains("tokio įmonės failo"));
                            press(Qt::Key_Return);
                          }});
  press(Qt::Key_O, Qt::ControlModifier);
  settle();
  EXPECT_TRUE(window_.isVisible());
  EXPECT_FALSE(window_.take_next().database);
}

// Acts on the main window that is in front once it is shown.
void on_next_window(const std::function<void(MainWindow&)>& what) {
  QTimer::singleShot(0, [what] {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
      if (auto* const shown = dynamic_cast<MainWindow*>(window); shown != nullptr && shown->isVisible())
        return what(*shown);
    }
    on_next_window(what);
  });
}

TEST(CompanySession, GoesFromOneCompanyToTheNextAndToACopyOfIt) {
  const TemporaryFolder folder;
  const auto make = [&](const char* file, const char* name) {
    return Database::create(folder.path(file), [name](Database& made) { fill_start_company(made, name); });
  };
  back_up(*make("a.quor", "Pirma"), folder.path("kopija.quor"));
  make("b.quor", "Antra");
  QStringList shown;
  std::unique_ptr<NextWindows> box;
  const auto copy = [&](MainWindow& window) {
    shown << window.windowTitle();
    box = std::make_unique<NextWindows>(std::vector<NextWindows::Act>{[](QWidget& told) {
      EXPECT_TRUE(said(told).contains("b-prieš-atkūrimą"));
      press(Qt::Key_Return);
    }});
    window.leave_for({.restore_from = folder.path("kopija.quor")});
  };
  const auto last = [&](MainWindow& window) {
    shown << window.windowTitle();
    window.close();
  };
  on_next_window([&](MainWindow& window) {
    shown << window.windowTitle();
    on_next_window(copy);
    window.leave_for({.database = Database::open(folder.path("b.quor")), .address = folder.path("b.quor")});
  });
  const auto reopen = [&](const QString& address) {
    on_next_window(last);
    return NextCompany{.database = Database::open(address.toStdString()), .address = address.toStdString()};
  };
  show_companies({.plugins = {VELMORA_PLUGIN}, .user = "ona"},
                 {.database = Database::open(folder.path("a.quor")), .address = folder.path("a.quor")}, reopen,
                 test_edge());
  EXPECT_EQ(shown, QStringList({"Pirma", "Antra", "Pirma"}));
}

}  // namespace
}  // namespace quor
