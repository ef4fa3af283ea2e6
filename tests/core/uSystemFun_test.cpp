// The formats set at start-up and the paths under the program folder.
#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include "core/uSQLiteDB.h"
#include "core/uSystemFun.h"

TEST(SystemFun, DateFormatKeepsTheProgramsNumbersAndDates) {
  TSys::SetSysDateFormat();
  QLocale l;
  EXPECT_EQ(l.language(), QLocale::Chinese);
  // The toolkit's own number texts keep "." as the decimal point.
  EXPECT_EQ(l.toString(1234.5, 'f', 2), QStringLiteral("1,234.50"));
  EXPECT_EQ(l.toString(QDate(2026, 1, 5), QString::fromLatin1(TSys::ShortDateFormat)), QStringLiteral("2026-01-05"));
  QLocale::setDefault(QLocale::c());
}

TEST(SystemFun, GetAppPath) {
  const std::string dir = TSQLiteDB::ProgramFolder();  // ends in "/"
  const std::string bare = dir.substr(0, dir.size() - 1);
  struct Case {
    const char* name;
    bool last;
    std::string want;
  };
  const Case cases[] = {
      {"", true, dir}, {"", false, bare}, {"sys", true, dir + "sys/"}, {"sys", false, dir + "sys"},
      {"sys/css/", true, dir + "sys/css/"}, {"sys/css", true, dir + "sys/css/"},
  };
  for (const Case& c : cases) EXPECT_EQ(TSys::GetAppPath(c.name, c.last), c.want) << c.name << " " << c.last;
}
