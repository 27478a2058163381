#include "studio/db/SqlLiterals.h"
#include "orvane/host/OrvaneError.h"
#include "studio/db/ConnectionDescription.h"
#include "studio/db/DatabaseSchema.h"
#include "studio/db/OdbcCatalog.h"
#include "studio/db/StatementShape.h"
#include "tests/support/QtPrinters.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gmock/gmock.h>
#include <limits>

namespace Orvane::Testing {

using Studio::ConnectionDescription;
using Studio::SqlLiterals;
using Studio::SqlTokenList;
using Studio::StatementShape;

// Only a null value is NULL; text, even a null QString, is text.
TEST(SqlLiteralsTest, LiteralsQuoteTextAndWriteEverythingElsePlainly) {
    const std::pair<QVariant, QString> literals[] = {
        {"O'Brien's", "'O''Brien''s'"},
        {QString(), "''"},
        {QVariant(), "NULL"},
        {QVariant(QMetaType(QMetaType::Int)), "NULL"},
        {-42, "-42"},
        {qlonglong(1) << 40, "1099511627776"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {true, "'Y'"},
        {QDate(2024, 5, 31), "'2024-05-31'"},
        {QTime(13, 45, 7), "'13:45:07'"},
        {QDateTime(QDate(2024, 5, 31), QTime(13, 45)), "'2024-05-31T13:45:00'"},
        {QDate(), "NULL"}};
    for (const auto& [value, literal] : literals)
        EXPECT_EQ(SqlLiterals::Format(value), literal);
    for (const QVariant& bad :
         {QVariant(QStringLiteral("a") + QChar(u'\0')),
          QVariant(std::numeric_limits<double>::quiet_NaN()), QVariant(QVariantList{1, 2})})
        EXPECT_THROW(SqlLiterals::Format(bad), Error) << bad.typeName();
}

TEST(SqlLiteralsTest, SetAndValueListsHaveTheirShape) {
    EXPECT_EQ(SqlLiterals::SetList(
                  {{"col_name", "O'Brien"}, {"col_position", 3}, {"editor_position", QVariant()}}),
              " col_name = 'O''Brien', col_position = 3, editor_position = NULL");
    EXPECT_EQ(SqlLiterals::ValueList({1, "x", QVariant()}), "1,'x',NULL");
    EXPECT_EQ(SqlLiterals::ValueList({}), QString());
    EXPECT_THROW(SqlLiterals::SetList({{"a = 1; --", 1}}), Error);
}

TEST(SqlLiteralsTest, ValuesReadBackAsNumbersAndFlags) {
    const std::pair<QVariant, int> numbers[] = {{QVariant(), 0},     {"", 0},    {" 12 ", 12},
                                                {qlonglong(-7), -7}, {12.0, 12}, {"12.0", 12}};
    for (const auto& [value, number] : numbers)
        EXPECT_EQ(SqlLiterals::AsLong(value), number) << value.toString().toStdString();
    for (const QVariant& bad : {QVariant(12.5), QVariant("twelve"), QVariant(qlonglong(1) << 40),
                                QVariant(QDate(2024, 1, 1))})
        EXPECT_THROW(SqlLiterals::AsLong(bad), Error) << bad.toString().toStdString();
    const std::pair<QVariant, bool> flags[] = {{"Y", true},  {"Y   ", true}, {true, true},
                                               {"y", false}, {"N", false},   {QVariant(), false}};
    for (const auto& [value, flag] : flags)
        EXPECT_EQ(SqlLiterals::AsBoolean(value), flag) << value.toString().toStdString();
}

TEST(ConnectionDescriptionTest, EachFormNamesItsDatabase) {
    const auto file = ConnectionDescription::Parse(" /var/lib/orvane/pm.db ");
    EXPECT_EQ(std::tuple(file.backend, file.databaseName),
              std::tuple(Studio::SqlBackend::SQLite, QString("/var/lib/orvane/pm.db")));
    EXPECT_EQ(ConnectionDescription::Parse("sqlite:C:\\pm.db").databaseName, "C:\\pm.db");
    EXPECT_EQ(ConnectionDescription::Parse("C:\\pm.db").backend, Studio::SqlBackend::SQLite);

    const auto server = ConnectionDescription::Parse(
        "postgresql://pm%20user:p%40ss@db.example.net:6543/orvane?sslmode=require");
    EXPECT_EQ(std::tuple(server.backend, server.port),
              std::tuple(Studio::SqlBackend::PostgreSQL, 6543));
    EXPECT_EQ(QStringList(
                  {server.user, server.password, server.host, server.databaseName, server.options}),
              QStringList({"pm user", "p@ss", "db.example.net", "orvane",
                           "sslmode=require;connect_timeout=10"}));
    EXPECT_THAT(server.Shown().toStdString(), testing::Not(testing::HasSubstr("p@ss")));

    const auto odbc = ConnectionDescription::Parse("odbc:DRIVER={Oracle};DBQ=pm;PWD=x");
    EXPECT_EQ(odbc.backend, Studio::SqlBackend::ODBC);
    EXPECT_EQ(odbc.databaseName + "|" + odbc.DriverName(), "DRIVER={Oracle};DBQ=pm;PWD=x|QODBC");
    for (const char* bad : {"odbc:", "sqlite:", "oracle://pm/db"})
        EXPECT_THROW(ConnectionDescription::Parse(bad), Error) << bad;
}

// The driver writes DSN= itself before a text that names neither DRIVER nor SERVER.
TEST(OdbcConnectionTextTest, LoginsBecomeConnectionTextsWithTheirValuesBracedWhenNeeded) {
    const struct {
        SourceLogin login;
        QString text;
    } cases[] = {
        {{" Sales ", "", "", ""}, "Sales"},
        {{"DSN=Sales", "dwh", "scott", "tiger"}, "Sales;DATABASE=dwh;UID=scott;PWD=tiger"},
        {{"DRIVER={PostgreSQL Unicode};SERVER=db1", "", "ops", "a;b}c"},
         "DRIVER={PostgreSQL Unicode};SERVER=db1;UID=ops;PWD={a;b}}c}"},
        {{"Sales", "my db", "", " x"}, "Sales;DATABASE={my db};PWD={ x}"},
    };
    for (const auto& [login, text] : cases)
        EXPECT_EQ(Studio::OdbcCatalog::ConnectionText(login), text);
}

TEST(DatabaseSchemaTest, ScriptsSplitAtSemicolonsOutsideQuotesCommentsAndBodies) {
    const QString script =
        "-- a comment; not a statement\n"
        "CREATE TABLE t (a VARCHAR(5) DEFAULT ';');\n"
        "INSERT INTO t VALUES ('it''s; fine') /* ; */;\n"
        "CREATE FUNCTION f() RETURNS void LANGUAGE plpgsql AS $body$ BEGIN PERFORM 1; END $body$;\n"
        "  ;  -- trailing\n"
        "SELECT \"odd;name\" FROM t";
    EXPECT_EQ(Studio::DatabaseSchema::Statements(script),
              QStringList({"-- a comment; not a statement\nCREATE TABLE t (a VARCHAR(5) "
                           "DEFAULT ';')",
                           "INSERT INTO t VALUES ('it''s; fine') /* ; */",
                           "CREATE FUNCTION f() RETURNS void LANGUAGE plpgsql AS $body$ "
                           "BEGIN PERFORM 1; END $body$",
                           "-- trailing\nSELECT \"odd;name\" FROM t"}));
}

// Only literals whose type the context fixes are bound; the rest, and statements that could be
// misread by a driver, keep their text. Every shape writes back to its statement.
TEST(StatementShapeTest, BindsOnlyLiteralsTheContextTypesAndRendersBack) {
    const struct {
        const char* statement;
        const char* shape; // on SQLite
        QVariantList values;
    } cases[]{
        {"INSERT INTO t (a,b,c)VALUES(12,'it''s','')",
         "INSERT INTO t (a,b,c)VALUES(?,?,?)",
         {12LL, "it's", ""}},
        {"UPDATE t SET a = 'x', b = 3000000000 WHERE id=7 AND k IN (1, 'y')",
         "UPDATE t SET a = ?, b = ? WHERE id=? AND k IN (?, ?)",
         {"x", 3000000000LL, 7LL, 1LL, "y"}},
        {"SELECT a FROM t WHERE s = '007' AND n = 007 ORDER BY 1",
         "SELECT a FROM t WHERE s = ? AND n = 007 ORDER BY 1",
         {"007"}},
        {"SELECT CAST(a AS varchar(40)) FROM t WHERE d = DATE '2024-01-01' AND x = 1.5",
         "SELECT CAST(a AS varchar(40)) FROM t WHERE d = DATE '2024-01-01' AND x = 1.5",
         {}},
        {"SELECT a FROM t WHERE x = 5 + 1 AND y = - 2 AND z = 3 -4 AND 'a' = b",
         "SELECT a FROM t WHERE x = 5 + 1 AND y = - 2 AND z = 3 -4 AND 'a' = b",
         {}},
        {"UPDATE t SET p = -2 WHERE k IN (-1,-3000000000) AND q >= -0",
         "UPDATE t SET p = ? WHERE k IN (SELECT value FROM json_each(?)) AND q >= -0",
         {-2LL, "[-1,-3000000000]"}},
        {"SELECT a FROM t WHERE k IN (1,2) OR k IN (3)",
         "SELECT a FROM t WHERE k IN (?,?) OR k IN (?)",
         {1LL, 2LL, 3LL}},
        {"SELECT a FROM t WHERE x = 1 -- why?", "SELECT a FROM t WHERE x = 1 -- why?", {}},
        {"SELECT a FROM t WHERE x = 1; DELETE FROM t",
         "SELECT a FROM t WHERE x = 1; DELETE FROM t",
         {}},
        {"CREATE TABLE t (a CHAR(1) DEFAULT 'N')", "CREATE TABLE t (a CHAR(1) DEFAULT 'N')", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const StatementShape shape{SqlTokenList(QString::fromUtf8(c.statement)),
                                   StatementShape::Binding::SQLite};
        EXPECT_EQ(shape.Text(), QString::fromUtf8(c.shape));
        // Equal values of another type would bind differently.
        EXPECT_EQ(shape.Values(), c.values);
        for (qsizetype i = 0; i < c.values.size() && i < shape.Values().size(); ++i)
            EXPECT_EQ(shape.Values()[i].typeId(), c.values[i].typeId()) << i;
        EXPECT_EQ(shape.Render(), QString::fromUtf8(c.statement));
    }
    // An empty text must not bind as NULL, which drivers make of a null string.
    const StatementShape empty{SqlTokenList(QStringLiteral("SELECT a FROM t WHERE b = ''")),
                               StatementShape::Binding::SQLite};
    EXPECT_FALSE(empty.Values().value(0).toString().isNull());
    const StatementShape typed{SqlTokenList(QStringLiteral("SELECT a FROM t WHERE b = 1 OR "
                                                           "c = 3000000000 OR d = 'x'")),
                               StatementShape::Binding::PostgreSQL};
    EXPECT_EQ(typed.Text(),
              "SELECT a FROM t WHERE b = CAST(? AS integer) OR c = CAST(? AS bigint) OR d = ?");
}

// On PostgreSQL a list of whole numbers after a column's name is one array value, so that lists
// of every length share a shape; a list that is not only such numbers without blanks, or whose IN
// belongs to a larger operand (NOT IN, an expression on either side), is bound item by item.
TEST(StatementShapeTest, PostgreSqlTakesAColumnsListOfNumbersAsOneArray) {
    const QString statement = "SELECT a FROM t WHERE (t.k IN (1,-2) OR k IN (3000000000)) AND "
                              "j IN (4, 5) AND m NOT IN (6) AND n + 1 IN (7) AND s IN (8,'x') "
                              "AND u IN (9) IS TRUE";
    const StatementShape shape{SqlTokenList(statement), StatementShape::Binding::PostgreSQL};
    EXPECT_EQ(shape.Text(), "SELECT a FROM t WHERE (t.k = ANY(CAST(? AS integer[])) OR k = "
                            "ANY(CAST(? AS bigint[]))) AND j IN (CAST(? AS integer), CAST(? AS "
                            "integer)) AND m NOT IN (CAST(? AS integer)) AND n + 1 IN (CAST(? AS "
                            "integer)) AND s IN (CAST(? AS integer),?) AND u IN (CAST(? AS "
                            "integer)) IS TRUE");
    EXPECT_EQ(shape.Values(),
              QVariantList({"{1,-2}", "{3000000000}", 4LL, 5LL, 6LL, 7LL, 8LL, "x", 9LL}));
    EXPECT_EQ(shape.Render(), statement);
}

} // namespace Orvane::Testing
