// One instance per user: a later start finds the first, asks it to come forward and ends; the
// window it asks comes back from the task bar.

#include "app/main_window.h"
#include "platform/single_instance.h"
#include "support/sim_env.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>

namespace {

QString fresh_key() {
    return QStringLiteral("test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

#ifdef Q_OS_WIN
// A later start in a process of its own; its exit code (-1 if it did not end in time). The
// event loop runs meanwhile: the first instance answers from it.
int later_start(const QString& key) {
    QProcess probe;
    probe.setProgram(QCoreApplication::applicationDirPath() + "/kelvane_instance_probe");
    probe.setArguments({key});
    QSignalSpy finished(&probe, &QProcess::finished);
    probe.start();
    if (!finished.wait(60000))
        return -1;
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}
#endif

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void a_later_start_activates_the_first();
    void the_key_is_free_again_once_the_first_ends();
    void the_window_comes_forward_restored();
};

void TestSingleInstance::a_later_start_activates_the_first() {
#ifndef Q_OS_WIN
    QSKIP("One instance per user is Windows'; this runs in the Windows build, under Wine.");
#else
    const QString key = fresh_key();
    platform::SingleInstance first(key);
    QVERIFY(first.is_first());
    QSignalSpy asked(&first, &platform::SingleInstance::activation_requested);
    QCOMPARE(later_start(key), 0);
    QTRY_COMPARE(asked.count(), 1);
    QCOMPARE(later_start(key), 0); // and again: the first stays the first
    QTRY_COMPARE(asked.count(), 2);
    // Another key is another instance.
    QCOMPARE(later_start(fresh_key()), 3);
    QCOMPARE(asked.count(), 2);
#endif
}

void TestSingleInstance::the_key_is_free_again_once_the_first_ends() {
    const QString key = fresh_key();
    {
        const platform::SingleInstance first(key);
        QVERIFY(first.is_first());
        const platform::SingleInstance second(key);
#ifdef Q_OS_WIN
        QVERIFY(!second.is_first());
#else
        QVERIFY(second.is_first()); // every start runs
        QVERIFY(!second.activate_first());
#endif
    }
    const platform::SingleInstance after(key);
    QVERIFY(after.is_first());
}

void TestSingleInstance::the_window_comes_forward_restored() {
    simenv::SimEnvironment env;
    kelvane::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    window.bring_to_front();
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    for (QThread* worker : window.findChildren<QThread*>())
        worker->wait();
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
