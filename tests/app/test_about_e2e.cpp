// The About page at the foot of the navigation, through the whole window against the
// substitutes: Kelvane's version, wsl.exe --version's lines as a table in English and German
// (the labels as printed, the values by their place), the copy button, usbipd-win's version or
// its absence with its link.

#include "app/main_window.h"
#include "app/pages/about_page.h"
#include "app/pages/distros_page.h"
#include "app/workers/worker.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

namespace {

QStringList rows(QTableWidget* table) {
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown << table->item(row, 0)->text() + u'|' + table->item(row, 1)->text();
    return shown;
}

} // namespace

// Each test sets up its own SimEnvironment first and builds the window after it, so the window's
// first calls already meet the prepared substitutes. finish_workers comes last, while both still
// exist; they then go in reverse order, the window before the environment.
class TestAboutE2e : public QObject {
    Q_OBJECT
private slots:
    // Each expected entry is a label and a value in the form rows() gives. The lists are compared
    // whole, so the order of the lines counts too. The values are the same in both languages; only
    // the labels differ.
    void versions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << "en"
                                 << QStringList{
                                        "WSL version:|2.6.1.0",
                                        "Kernel version:|6.6.87.2-1",
                                        "WSLg version:|1.0.66",
                                        "MSRDC version:|1.2.6353",
                                        "Direct3D version:|1.611.1-81528511",
                                        "DXCore version:|10.0.26100.1-240331-1435.ge-release",
                                        "Windows version:|10.0.26100.4652"};
        QTest::newRow("German") << "de"
                                << QStringList{
                                       "WSL-Version:|2.6.1.0",
                                       "Kernelversion:|6.6.87.2-1",
                                       "WSLg-Version:|1.0.66",
                                       "MSRDC-Version:|1.2.6353",
                                       "Direct3D-Version:|1.611.1-81528511",
                                       "DXCore-Version:|10.0.26100.1-240331-1435.ge-release",
                                       "Windows-Version:|10.0.26100.4652"};
    }

    void versions() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        simenv::SimEnvironment env;
        // Has to come before the window, whose start-up already runs wsl.exe.
        env.set_language(language);
        kelvane::MainWindow window;
        window.show();
        QAbstractButton* entry = window.navigation_item(QStringLiteral("AboutPage"));
        QVERIFY(entry);
        QCOMPARE(entry, window.navigation_items().last());
        // Start-up does not read them (it reads what wsl.exe can do): only the page, once it
        // shows.
        QTRY_VERIFY_WITH_TIMEOUT(window.distros_page->capabilities().read, 15000);
        // The wait above gives this its meaning: start-up has made its enquiries by now, so a
        // version call among them would be in the record. The match is on the whole argument list,
        // program name included.
        QVERIFY(
            !env.calls(QStringLiteral("wsl.exe"))
                 .contains(QStringList{QStringLiteral("wsl.exe"), QStringLiteral("--version")}));
        QTest::mouseClick(entry, Qt::LeftButton);
        kelvane::AboutPage* about = window.about_page;
        QCOMPARE(window.current_page(), static_cast<QWidget*>(about));

        auto* version = about->findChild<QLabel*>(QStringLiteral("kelvane_version_label"));
        QVERIFY(
            version->text().contains(QRegularExpression(QStringLiteral("^Kelvane \\d+\\.\\d+"))));
        auto* table = about->findChild<QTableWidget*>(QStringLiteral("wsl_version_table"));
        // rows() is evaluated anew at each poll, so the table may fill at any time within the 15
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(rows(table), expected, 15000);
        QVERIFY(table->isVisibleTo(about));

        auto* copy = about->findChild<QAbstractButton*>(QStringLiteral("copy_versions_btn"));
        QVERIFY(copy->isEnabled());
        QTest::mouseClick(copy, Qt::LeftButton);
        QString copied = expected.join(u'\n');
        copied.replace(QStringLiteral(":|"), QStringLiteral(": "));
        QCOMPARE(QApplication::clipboard()->text(), copied);

        auto* usbipd = about->findChild<QLabel*>(QStringLiteral("usbipd_version_label"));
        // Compared without polling, so the page must have filled this label by the time the table
        // is complete.
        QCOMPARE(usbipd->text(), QStringLiteral("usbipd-win 5.3.0"));
        auto* project = about->findChild<QLabel*>(QStringLiteral("project_link"));
        QVERIFY(project->text().contains(kelvane::AboutPage::project_url()));
        QVERIFY(project->openExternalLinks());
        kelvane::finish_workers(&window);
    }

    void without_usbipd_and_versions() {
        simenv::SimEnvironment env;
        env.hide_program(QStringLiteral("usbipd.exe"));
        // An inbox wsl.exe answers --version with its usage.
        simenv::Fault usage;
        // A failing exit code together with output, encoded in UTF-16 as wsl.exe prints it. The
        // text holds no version line, so the page has nothing to put in its table. The fault is
        // filed under "version", without the dashes of the argument.
        usage.exit_code = -1;
        usage.out = simenv::utf16le(QStringLiteral("Usage: wsl.exe [Argument]\r\n"));
        env.set_fault(QStringLiteral("wsl.exe"), QStringLiteral("version"), usage);
        kelvane::MainWindow window;
        window.show();
        kelvane::AboutPage* about = window.about_page;
        window.set_current_item(QStringLiteral("AboutPage"));
        auto* usbipd = about->findChild<QLabel*>(QStringLiteral("usbipd_version_label"));
        // The only wait in this test: the checks after it run once, so the answer of wsl.exe must
        // have been dealt with by the time this text shows.
        QTRY_VERIFY_WITH_TIMEOUT(usbipd->text().startsWith(QStringLiteral("usbipd-win is not "
                                                                          "installed<br>")),
                                 15000);
        QVERIFY(usbipd->text().contains(kelvane::AboutPage::usbipd_url()));
        QVERIFY(usbipd->openExternalLinks());
        auto* note = about->findChild<QLabel*>(QStringLiteral("wsl_version_note"));
        QVERIFY(note->isVisibleTo(about));
        QVERIFY(note->text().contains(QStringLiteral("wsl --update")));
        // The table exists even without versions and is merely hidden; findChild has to find it
        // for this check to work.
        QVERIFY(!about->findChild<QTableWidget*>(QStringLiteral("wsl_version_table"))
                     ->isVisibleTo(about));
        QVERIFY(
            !about->findChild<QAbstractButton*>(QStringLiteral("copy_versions_btn"))->isEnabled());
        kelvane::finish_workers(&window);
    }
};

// Supplies main() and the QApplication that the widgets need. The .moc include must follow because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAboutE2e)
#include "test_about_e2e.moc"
