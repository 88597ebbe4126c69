/*
 * Installs the program into a temporary prefix with its CMake install script and runs
 * desktop-file-validate on the installed menu entry. It then checks the entry template for
 * localized keys in every language shipped in the resources. The first test needs the validator on
 * the path and two build-time macros naming CMake and the install script. The second test reads
 * the source tree through QY_SOURCE_DIR and the translations compiled into the resources.
 */
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The menu entry as the install writes it, checked by the desktop's own validator.
class TestMenuEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installedEntryIsValid();
    void entrySpeaksEveryInterfaceLanguage();
};

void TestMenuEntry::installedEntryIsValid()
{
    // Without the validator the test is skipped rather than failed, so a machine lacking it still
    // passes the suite.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
    TempHome home;
    const QString prefix = home.filePath(QStringLiteral("prefix"));
    // Only the program's own install rules: the program, its icon and its menu entry.
    QProcess install;
    // cmake -P runs the script in script mode, and the prefix given on the command line puts every
    // installed file below the temporary home.
    install.start(QStringLiteral(QY_CMAKE_COMMAND),
                  {QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + prefix, QStringLiteral("-P"),
                   QStringLiteral(QY_APP_INSTALL_SCRIPT)});
    // Allows two minutes for the install; the call also returns false when cmake cannot be
    // started.
    QVERIFY(install.waitForFinished(120000));
    // When cmake exits non-zero, its error output becomes the failure message.
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    const QString entry = prefix + QStringLiteral("/share/applications/quillory-organizer.desktop");
    QVERIFY(QFile::exists(entry));

    QProcess validate;
    validate.start(validator, {entry});
    QVERIFY(validate.waitForFinished(30000));
    // Both streams are joined because the validator's remarks may come on either, and the joined
    // text is the failure message in both checks below.
    const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
    QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0,
             said.constData());
    // Hints count too: the entry must pass without a remark.
    QVERIFY2(said.trimmed().isEmpty(), said.constData());
}

// A desktop in a language the interface speaks names and describes the program in it too.
void TestMenuEntry::entrySpeaksEveryInterfaceLanguage()
{
    QFile file(qEnvironmentVariable("QY_SOURCE_DIR")
               + QStringLiteral("/app/desktop/quillory-organizer.desktop.in"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList languages = QDir(QStringLiteral(":/translations"))
                                .entryList({QStringLiteral("*.qm")}, QDir::Files);
    // English is left out, so only the other languages need bracketed keys in the entry.
    languages.removeAll(QStringLiteral("en.qm"));
    QVERIFY(!languages.isEmpty());
    for (QString language : std::as_const(languages)) {
        // Only the loop's copy is chopped, not the list: de.qm, for example, becomes de, and the
        // first prefix checked is Name[de]=.
        language.chop(3);
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QString prefix = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&prefix](const QString& line) {
                                     // A key that is present but has an empty value, such as
                                     // Name[de]= alone, does not count.
                                     return line.startsWith(prefix) && line.size() > prefix.size();
                                 }),
                     qPrintable(prefix));
        }
    }
}

QY_TEST_GUILESS_MAIN(TestMenuEntry)
#include "test_menu_entry.moc"
