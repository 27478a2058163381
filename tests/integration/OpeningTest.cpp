#include "orvane/host/OrvaneError.h"
#include "studio/app/ConnectionDialog.h"
#include "studio/db/ConnectionDescription.h"
#include "studio/db/SqlQueryService.h"
#include "tests/integration/DatabaseTest.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gmock/gmock.h>

namespace Orvane::Testing {

using Studio::ConnectionDescription;
using Studio::ConnectionDialog;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string openingError(const QString& connection) {
    return errorOf([&] { Studio::SqlQueryService service(connection); });
}

void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

// A failed opening names the database and the reason. Neither its message nor the dialog that
// shows it holds the password: that waits in its own masked box and goes back into the
// connection text.
TEST(OpeningTest, FailuresNameTheDatabaseAndTheReasonButNoPassword) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("nowhere/orvane.db");
    const QString garbage = folder.filePath("notes.db");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const struct {
        QString connection;
        QStringList shown;
    } cases[] = {
        {missing,
         {"Cannot open the SQLite database \"" + missing + "\"", "nowhere\" does not exist"}},
        {"sqlite:" + folder.path(), {"is a folder"}},
        {garbage, {"notes.db", "file is not a database"}},
        {"mysql://db/orvane", {"\"mysql\" is not a kind of database"}},
        {"  ", {"No database was named."}},
        {"postgresql://127.0.0.1:5432/", {"names no database"}},
        {"postgresql://orvane:s3cret@127.0.0.1:1/orvane",
         {"the PostgreSQL database \"orvane\" on 127.0.0.1:1 as user \"orvane\"",
          "Connection refused"}},
        {" postgresql://nobody:s3cret/x@127.0.0.1:1/none", {}}, // unreadable: the slash
        {"odbc:DSN=NoSuchSource;UID=pm;PWD=s3cret",
         {"the ODBC data source \"DSN=NoSuchSource;UID=pm;PWD=***\"",
          "Data source name not found"}},
        {"odbc:DSN=NoSuchSource;PWD=s3cret;UID=pm", {}},
        {"odbc:DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=1;PWD={s3cret;x}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connection.toStdString());
        const std::string reason = openingError(c.connection);
        for (const QString& text : c.shown)
            EXPECT_THAT(reason, HasSubstr(text.toStdString()));
        EXPECT_THAT(reason, Not(HasSubstr("s3cret")));

        ConnectionDialog dialog(c.connection, QString::fromStdString(reason));
        QStringList shown{dialog.windowTitle()};
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            shown << label->text();
        for (const QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
            if (box != dialog.txtPassword)
                shown << box->text();
        }
        EXPECT_THAT(shown.join('\n').toStdString(), Not(HasSubstr("s3cret")));
        if (c.connection.contains("s3cret")) {
            EXPECT_EQ(
                std::tuple(dialog.txtPassword->echoMode(), dialog.txtPassword->text().left(6)),
                std::tuple(QLineEdit::Password, QString("s3cret")));
            EXPECT_EQ(ConnectionDescription::PasswordOf(dialog.Connection()),
                      dialog.txtPassword->text());
        }
    }
}

TEST(OpeningTest, UnreachableDatabaseIsReportedAndAnotherOneCanBeNamed) {
    const QString unreachable = "postgresql://nobody@127.0.0.1:1/none";
    const QString reason = "Cannot open the PostgreSQL database \"none\" on 127.0.0.1:1.";
    ConnectionDialog dialog(unreachable, reason);
    EXPECT_EQ(std::tuple(dialog.lblReason->text(), dialog.Connection()),
              std::tuple(reason, unreachable));
    type(dialog.txtPassword, "it's secret");
    EXPECT_EQ(ConnectionDescription::Parse(dialog.Connection()).password, "it's secret");
    type(dialog.txtConnection, " /tmp/orvane/other.sqlite ");
    dialog.cmdOpen->click();
    EXPECT_EQ(std::tuple(dialog.result(), dialog.Connection()),
              std::tuple(QDialog::Accepted, QString("/tmp/orvane/other.sqlite")));

    ConnectionDialog odbc("odbc:PMDB", reason);
    type(odbc.txtPassword, "it's; {secret}");
    EXPECT_EQ(odbc.Connection(), "odbc:PMDB;PWD={it's; {secret}}}");
    EXPECT_EQ(ConnectionDescription::PasswordOf(odbc.Connection()), "it's; {secret}");

    ConnectionDialog refused(unreachable, reason);
    refused.cmdQuit->click();
    EXPECT_EQ(refused.result(), QDialog::Rejected);
}

// libpq reads PGPASSWORD when the connection text gives no password.
TEST(OpeningTest, PostgresRefusesABadPasswordAndAMissingDatabase) {
    const QString server = qEnvironmentVariable("ORVANE_TEST_PG");
    if (server.isEmpty())
        GTEST_SKIP() << "ORVANE_TEST_PG is not set: no PostgreSQL server to test against";
    QUrl url(server);
    const QString password = url.password();
    url.setPassword("wrong-password");
    EXPECT_THAT(openingError(url.toString()), HasSubstr("password authentication failed"));
    EXPECT_THAT(openingError(postgresConnection("no_such_database")),
                HasSubstr("database \"no_such_database\" does not exist"));
    url.setPassword(QString());
    EXPECT_THAT(openingError(url.toString()), HasSubstr("password"));
    qputenv("PGPASSWORD", password.toUtf8());
    EXPECT_NO_THROW(Studio::SqlQueryService service(url.toString()));
    qunsetenv("PGPASSWORD");
}

} // namespace Orvane::Testing
