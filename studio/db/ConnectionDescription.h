#pragma once

#include <QString>

namespace Orvane::Studio {

enum class SqlBackend { SQLite, PostgreSQL, ODBC };

// Which database to open, read from one line of text:
//
//   PATH or sqlite:PATH          an SQLite file (sqlite::memory: for a database in memory)
//   postgresql://USER:PASSWORD@HOST:PORT/DBNAME?KEY=VALUE&...
//                                a PostgreSQL database (postgres:// too); user, password, port and
//                                the options are optional, user and password percent-encoded;
//                                each KEY=VALUE is a libpq connection option (sslmode=require);
//                                connect_timeout defaults to 10 seconds
//   odbc:DSN or odbc:DRIVER=...;SERVER=...;UID=...;PWD=...
//                                an ODBC data source name or a full ODBC connection string
//
// A text that is none of these is an Orvane::Error. The password may be left out of the text:
// libpq then reads PGPASSWORD or ~/.pgpass.
class ConnectionDescription {
public:
    static ConnectionDescription Parse(const QString& text);

    SqlBackend backend = SqlBackend::SQLite;
    QString databaseName; // the SQLite path, the PostgreSQL database, the ODBC string
    QString host;
    int port = -1;
    QString user;
    QString password;
    QString options; // Qt Sql connect options, "key=value;key=value"

    // The password of a PostgreSQL or ODBC connection text, and the text without it, so that a
    // dialog can ask for it in a masked box of its own. Both trim the text.
    static QString PasswordOf(const QString& connection);
    static QString WithoutPassword(const QString& connection);
    // The text with the password put in, replacing any it held; an empty password changes nothing.
    static QString WithPassword(const QString& text, const QString& password);

    QString DriverName() const;
    // How messages name the database, without its password: the SQLite database "/x/y.db".
    QString Shown() const;
};

} // namespace Orvane::Studio
