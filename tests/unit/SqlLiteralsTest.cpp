#include "studio/db/SqlLiterals.h"
#include "orvane/host/OrvaneError.h"
#include "studio/db/ConnectionDescription.h"
#include "studio/db/DatabaseSchema.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gmock/gmock.h>
#include <limits>

namespace Orvane::Testing {

using Studio::ConnectionDescription;
using Studio::SqlLiterals;

TEST(SqlLiteralsTest, LiteralsQuoteTextAndWriteEverythingElsePlainly) {
    EXPECT_EQ(SqlLiterals::Format(QStringLiteral("O'Brien's")), QStringLiteral("'O''Brien''s'"));
    // Only a null value is NULL; text, even a null QString, is text.
    EXPECT_EQ(SqlLiterals::Format(QString()), QStringLiteral("''"));
    EXPECT_EQ(SqlLiterals::Format(QVariant()), QStringLiteral("NULL"));
    EXPECT_EQ(SqlLiterals::Format(QVariant(QMetaType(QMetaType::Int))), QStringLiteral("NULL"));
    EXPECT_EQ(SqlLiterals::Format(-42), QStringLiteral("-42"));
    EXPECT_EQ(SqlLiterals::Format(qlonglong(1) << 40), QStringLiteral("1099511627776"));
    EXPECT_EQ(SqlLiterals::Format(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(SqlLiterals::Format(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(SqlLiterals::Format(true), QStringLiteral("'Y'"));
    EXPECT_EQ(SqlLiterals::Format(QDate(2024, 5, 31)), QStringLiteral("'2024-05-31'"));
    EXPECT_EQ(SqlLiterals::Format(QTime(13, 45, 7)), QStringLiteral("'13:45:07'"));
    EXPECT_EQ(SqlLiterals::Format(QDateTime(QDate(2024, 5, 31), QTime(13, 45))),
              QStringLiteral("'2024-05-31T13:45:00'"));
    EXPECT_EQ(SqlLiterals::Format(QDate()), QStringLiteral("NULL"));

    EXPECT_THROW(SqlLiterals::Format(QStringLiteral("a") + QChar(u'\0')), Error);
    EXPECT_THROW(SqlLiterals::Format(std::numeric_limits<double>::quiet_NaN()), Error);
    EXPECT_THROW(SqlLiterals::Format(QVariantList{1, 2}), Error);
}

TEST(SqlLiteralsTest, SetAndValueListsHaveTheirShape) {
    EXPECT_EQ(SqlLiterals::SetList({{QStringLiteral("col_name"), QStringLiteral("O'Brien")},
                                    {QStringLiteral("col_position"), 3},
                                    {QStringLiteral("editor_position"), QVariant()}}),
              QStringLiteral(" col_name = 'O''Brien', col_position = 3, editor_position = NULL"));
    EXPECT_EQ(SqlLiterals::ValueList({1, QStringLiteral("x"), QVariant()}),
              QStringLiteral("1,'x',NULL"));
    EXPECT_EQ(SqlLiterals::ValueList({}), QString());
    EXPECT_THROW(SqlLiterals::SetList({{QStringLiteral("a = 1; --"), 1}}), Error);
}

TEST(SqlLiteralsTest, ValuesReadBackAsNumbersAndFlags) {
    EXPECT_EQ(SqlLiterals::AsLong(QVariant()), 0);
    EXPECT_EQ(SqlLiterals::AsLong(QStringLiteral("")), 0);
    EXPECT_EQ(SqlLiterals::AsLong(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(SqlLiterals::AsLong(qlonglong(-7)), -7);
    EXPECT_EQ(SqlLiterals::AsLong(12.0), 12);
    EXPECT_EQ(SqlLiterals::AsLong(QStringLiteral("12.0")), 12);
    EXPECT_THROW(SqlLiterals::AsLong(12.5), Error);
    EXPECT_THROW(SqlLiterals::AsLong(QStringLiteral("twelve")), Error);
    EXPECT_THROW(SqlLiterals::AsLong(qlonglong(1) << 40), Error);
    EXPECT_THROW(SqlLiterals::AsLong(QDate(2024, 1, 1)), Error);

    EXPECT_TRUE(SqlLiterals::AsBoolean(QStringLiteral("Y")));
    EXPECT_TRUE(SqlLiterals::AsBoolean(QStringLiteral("Y   ")));
    EXPECT_TRUE(SqlLiterals::AsBoolean(true));
    EXPECT_FALSE(SqlLiterals::AsBoolean(QStringLiteral("y")));
    EXPECT_FALSE(SqlLiterals::AsBoolean(QStringLiteral("N")));
    EXPECT_FALSE(SqlLiterals::AsBoolean(QVariant()));
}

TEST(ConnectionDescriptionTest, EachFormNamesItsDatabase) {
    const auto file = ConnectionDescription::Parse(QStringLiteral(" /var/lib/orvane/pm.db "));
    EXPECT_EQ(file.backend, Studio::SqlBackend::SQLite);
    EXPECT_EQ(file.databaseName, QStringLiteral("/var/lib/orvane/pm.db"));
    EXPECT_EQ(ConnectionDescription::Parse(QStringLiteral("sqlite:C:\\pm.db")).databaseName,
              QStringLiteral("C:\\pm.db"));
    EXPECT_EQ(ConnectionDescription::Parse(QStringLiteral("C:\\pm.db")).backend,
              Studio::SqlBackend::SQLite);

    const auto server = ConnectionDescription::Parse(
        QStringLiteral("postgresql://pm%20user:p%40ss@db.example.net:6543/orvane?sslmode=require"));
    EXPECT_EQ(server.backend, Studio::SqlBackend::PostgreSQL);
    EXPECT_EQ(server.user, QStringLiteral("pm user"));
    EXPECT_EQ(server.password, QStringLiteral("p@ss"));
    EXPECT_EQ(server.host, QStringLiteral("db.example.net"));
    EXPECT_EQ(server.port, 6543);
    EXPECT_EQ(server.databaseName, QStringLiteral("orvane"));
    EXPECT_EQ(server.options, QStringLiteral("sslmode=require;connect_timeout=10"));
    EXPECT_THAT(server.Shown().toStdString(), testing::Not(testing::HasSubstr("p@ss")));

    const auto odbc =
        ConnectionDescription::Parse(QStringLiteral("odbc:DRIVER={Oracle};DBQ=pm;PWD=x"));
    EXPECT_EQ(odbc.backend, Studio::SqlBackend::ODBC);
    EXPECT_EQ(odbc.databaseName, QStringLiteral("DRIVER={Oracle};DBQ=pm;PWD=x"));
    EXPECT_EQ(odbc.DriverName(), QStringLiteral("QODBC"));

    EXPECT_THROW(ConnectionDescription::Parse(QStringLiteral("odbc:")), Error);
    EXPECT_THROW(ConnectionDescription::Parse(QStringLiteral("sqlite:")), Error);
    EXPECT_THROW(ConnectionDescription::Parse(QStringLiteral("oracle://pm/db")), Error);
}

TEST(DatabaseSchemaTest, ScriptsSplitAtSemicolonsOutsideQuotesCommentsAndBodies) {
    const QString script = QStringLiteral(
        "-- a comment; not a statement\n"
        "CREATE TABLE t (a VARCHAR(5) DEFAULT ';');\n"
        "INSERT INTO t VALUES ('it''s; fine') /* ; */;\n"
        "CREATE FUNCTION f() RETURNS void LANGUAGE plpgsql AS $body$ BEGIN PERFORM 1; END $body$;\n"
        "  ;  -- trailing\n"
        "SELECT \"odd;name\" FROM t");
    EXPECT_EQ(
        Studio::DatabaseSchema::Statements(script),
        QStringList({QStringLiteral("-- a comment; not a statement\nCREATE TABLE t (a VARCHAR(5) "
                                    "DEFAULT ';')"),
                     QStringLiteral("INSERT INTO t VALUES ('it''s; fine') /* ; */"),
                     QStringLiteral("CREATE FUNCTION f() RETURNS void LANGUAGE plpgsql AS $body$ "
                                    "BEGIN PERFORM 1; END $body$"),
                     QStringLiteral("-- trailing\nSELECT \"odd;name\" FROM t")}));
}

} // namespace Orvane::Testing
