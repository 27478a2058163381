#include "orvane/host/OrvaneError.h"
#include "studio/app/ConnectionDialog.h"
#include "studio/app/MainWindow.h"
#include "studio/app/StudioApplication.h"
#include "studio/app/StudioHost.h"
#include "studio/db/SqlQueryService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QStatusBar>
#include <cstdio>

using namespace Orvane;
using namespace Orvane::Studio;

namespace {

QString defaultDatabase() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("orvane-studio.sqlite"));
}

// Opens the database, asking for another one as long as it cannot be opened; null when the
// user gives up.
std::shared_ptr<SqlQueryService> openDatabase(QString connection) {
    for (;;) {
        try {
            return std::make_shared<SqlQueryService>(connection);
        } catch (const Error& error) {
            ConnectionDialog dialog(connection, error.message());
            if (dialog.exec() != QDialog::Accepted || dialog.Connection().isEmpty())
                return nullptr;
            connection = dialog.Connection();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orvane Studio: define External Data Sources for the performance-management "
                       "client."));
    parser.addHelpOption();
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("A SQLite file, postgresql://user:password@host:port/database, or odbc:DSN "
                       "(default: the demo database in the user's data folder)."),
        QStringLiteral("connection"));
    const QCommandLineOption readOnly(
        QStringLiteral("read-only"),
        QStringLiteral("Open every document without edit permission."));
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open the data source of that name at start."),
                                  QStringLiteral("name"));
    parser.addOptions({database, readOnly, open});
    parser.process(application);

    const auto db =
        openDatabase(parser.isSet(database) ? parser.value(database) : defaultDatabase());
    if (!db)
        return 1;
    if (db->SetUpOnOpen())
        std::printf("Orvane Studio created its demo database: %s\n",
                    qPrintable(db->DatabaseShown()));

    StudioHost host(db, !parser.isSet(readOnly));
    MainWindow window(db);
    host.Application().setMainWindow(&window);
    if (db->SetUpOnOpen())
        window.statusBar()->showMessage(
            QStringLiteral("Created the demo database: %1").arg(db->DatabaseShown()));
    window.show();
    if (parser.isSet(open) && !window.OpenDocumentNamed(parser.value(open)))
        window.statusBar()->showMessage(
            QStringLiteral("There is no data source named \"%1\".").arg(parser.value(open)));
    return application.exec();
}
