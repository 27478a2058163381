#include "studio/db/ConnectionDescription.h"

#include "orvane/host/OrvaneError.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace Orvane::Studio {

namespace {

ConnectionDescription sqlite(const QString& path) {
    if (path.trimmed().isEmpty())
        throw Error(QStringLiteral("The connection \"sqlite:\" names no database file."));
    ConnectionDescription description;
    description.backend = SqlBackend::SQLite;
    description.databaseName = path;
    return description;
}

ConnectionDescription odbc(const QString& text) {
    if (text.trimmed().isEmpty())
        throw Error(QStringLiteral("The connection \"odbc:\" names no data source."));
    ConnectionDescription description;
    description.backend = SqlBackend::ODBC;
    description.databaseName = text;
    return description;
}

ConnectionDescription postgresql(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        throw Error(
            QStringLiteral("The PostgreSQL connection cannot be read: %1").arg(url.errorString()));
    ConnectionDescription description;
    description.backend = SqlBackend::PostgreSQL;
    description.host = url.host();
    description.port = url.port(-1);
    description.user = url.userName(QUrl::FullyDecoded);
    description.password = url.password(QUrl::FullyDecoded);
    description.databaseName = url.path(QUrl::FullyDecoded).mid(1);
    if (description.databaseName.isEmpty())
        throw Error(QStringLiteral("The PostgreSQL connection names no database: write it as "
                                   "postgresql://user:password@host:port/dbname."));
    QStringList options;
    bool timeoutGiven = false;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options << key + QLatin1Char('=') + value;
        timeoutGiven = timeoutGiven || key == QLatin1String("connect_timeout");
    }
    if (!timeoutGiven)
        options << QStringLiteral("connect_timeout=10");
    description.options = options.join(QLatin1Char(';'));
    return description;
}

} // namespace

ConnectionDescription ConnectionDescription::Parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw Error(QStringLiteral("No database was named."));
    const auto startsWith = [&](const char* prefix) {
        return trimmed.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    if (startsWith("postgresql://") || startsWith("postgres://"))
        return postgresql(trimmed);
    if (startsWith("odbc:"))
        return odbc(trimmed.mid(5));
    if (startsWith("sqlite:"))
        return sqlite(trimmed.mid(7));
    // Any other scheme is a mistake; a Windows drive letter is a path.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+)://"));
    if (const auto match = scheme.match(trimmed); match.hasMatch())
        throw Error(QStringLiteral("\"%1\" is not a kind of database Orvane Studio opens: use "
                                   "sqlite:, postgresql:// or odbc:.")
                        .arg(match.captured(1)));
    return sqlite(trimmed);
}

QString ConnectionDescription::DriverName() const {
    switch (backend) {
    case SqlBackend::SQLite:
        return QStringLiteral("QSQLITE");
    case SqlBackend::PostgreSQL:
        return QStringLiteral("QPSQL");
    case SqlBackend::ODBC:
        return QStringLiteral("QODBC");
    }
    return QString();
}

QString ConnectionDescription::Shown() const {
    switch (backend) {
    case SqlBackend::SQLite:
        return QStringLiteral("the SQLite database \"%1\"").arg(databaseName);
    case SqlBackend::PostgreSQL: {
        QString where = host.isEmpty() ? QStringLiteral("the local server") : host;
        if (port > 0)
            where += QLatin1Char(':') + QString::number(port);
        QString shown =
            QStringLiteral("the PostgreSQL database \"%1\" on %2").arg(databaseName, where);
        if (!user.isEmpty())
            shown += QStringLiteral(" as user \"%1\"").arg(user);
        return shown;
    }
    case SqlBackend::ODBC: {
        static const QRegularExpression secret(QStringLiteral("(PWD\\s*=)[^;]*"),
                                               QRegularExpression::CaseInsensitiveOption);
        return QStringLiteral("the ODBC data source \"%1\"")
            .arg(QString(databaseName).replace(secret, QStringLiteral("\\1***")));
    }
    }
    return QString();
}

} // namespace Orvane::Studio
