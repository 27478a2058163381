#include "orvane/host/OrvaneError.h"
#include "studio/db/SqlQueryService.h"
#include "tests/integration/DatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gmock/gmock.h>

namespace Orvane::Testing {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string openingError(const QString& connection) {
    return errorOf([&] { Studio::SqlQueryService service(connection); });
}

} // namespace

TEST(OpeningTest, SqliteFailuresNameTheFileAndTheReason) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("nowhere/orvane.db");
    EXPECT_THAT(openingError(missing),
                AllOf(HasSubstr(QStringLiteral("Cannot open the SQLite database \"%1\"")
                                    .arg(missing)
                                    .toStdString()),
                      HasSubstr("nowhere\" does not exist")));
    EXPECT_THAT(openingError(QStringLiteral("sqlite:") + folder.path()), HasSubstr("is a folder"));

    const QString garbage = folder.filePath("notes.db");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_THAT(openingError(garbage),
                AllOf(HasSubstr("notes.db"), HasSubstr("file is not a database")));
}

TEST(OpeningTest, UnknownKindsOfDatabaseAreRefused) {
    EXPECT_THAT(openingError("mysql://db/orvane"),
                HasSubstr("\"mysql\" is not a kind of database"));
    EXPECT_THAT(openingError("  "), HasSubstr("No database was named."));
    EXPECT_THAT(openingError("postgresql://127.0.0.1:5432/"), HasSubstr("names no database"));
}

TEST(OpeningTest, RefusedPostgresConnectionNamesTheServer) {
    EXPECT_THAT(
        openingError("postgresql://orvane:secret@127.0.0.1:1/orvane"),
        AllOf(HasSubstr("the PostgreSQL database \"orvane\" on 127.0.0.1:1 as user \"orvane\""),
              HasSubstr("Connection refused"), Not(HasSubstr("secret"))));
}

TEST(OpeningTest, PostgresRefusesABadPasswordAndAMissingDatabase) {
    const QString server = qEnvironmentVariable("ORVANE_TEST_PG");
    if (server.isEmpty())
        GTEST_SKIP() << "ORVANE_TEST_PG is not set: no PostgreSQL server to test against";
    QUrl wrong(server);
    wrong.setPassword("wrong-password");
    EXPECT_THAT(openingError(wrong.toString()), HasSubstr("password authentication failed"));
    EXPECT_THAT(openingError(postgresConnection("no_such_database")),
                HasSubstr("database \"no_such_database\" does not exist"));
}

// libpq reads PGPASSWORD when the connection text gives no password.
TEST(OpeningTest, PostgresPasswordMayComeFromTheEnvironment) {
    const QString server = qEnvironmentVariable("ORVANE_TEST_PG");
    if (server.isEmpty())
        GTEST_SKIP() << "ORVANE_TEST_PG is not set: no PostgreSQL server to test against";
    QUrl bare(server);
    const QString password = bare.password();
    bare.setPassword(QString());
    EXPECT_THAT(openingError(bare.toString()), HasSubstr("password"));
    qputenv("PGPASSWORD", password.toUtf8());
    EXPECT_NO_THROW(Studio::SqlQueryService service(bare.toString()));
    qunsetenv("PGPASSWORD");
}

TEST(OpeningTest, MissingOdbcDataSourceIsNamedWithoutItsPassword) {
    EXPECT_THAT(openingError("odbc:DSN=NoSuchSource;UID=pm;PWD=secret"),
                AllOf(HasSubstr("the ODBC data source \"DSN=NoSuchSource;UID=pm;PWD=***\""),
                      HasSubstr("Data source name not found"), Not(HasSubstr("secret"))));
}

} // namespace Orvane::Testing
