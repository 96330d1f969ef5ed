/*
 * Opens real confirmation dialogs over a visible parent window and checks which answer each key or
 * click produces, along with texts, focus, modality and position. Because exec() blocks, each case
 * first queues a callback through when_modal, which acts from inside the dialog's own event loop.
 * The callbacks write into locals of the waiting function, and those are checked once exec() has
 * returned. A fresh parent window surrounds every run.
 */
#include "kit/buttons.h"
#include "kit/dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the dialog once exec() has shown it; retries until a modal widget is active.
void when_modal(const std::function<void(kit::ConfirmDialog*)>& act, int tries = 200) {
    // Must be queued before exec(). The default of 200 retries gives 201 polls 10 ms apart, about
    // two seconds, after which it gives up silently. The callback is captured by copy because the
    // caller's temporary is gone when the timer fires.
    QTimer::singleShot(10, qApp, [act, tries] {
        auto* dialog = qobject_cast<kit::ConfirmDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            act(dialog);
        else if (tries > 0)
            when_modal(act, tries - 1);
    });
}

} // namespace

class TestDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. Waiting for exposure gives
    // the parent a real on-screen position before a dialog is placed over it.
    void init() {
        _parent = new QWidget;
        _parent->resize(800, 600);
        _parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(_parent));
    }
    void cleanup() { delete _parent; }

    void answers_data();
    void answers();
    void shows_its_texts_modal_over_the_parent();
    void cancel_default_wears_the_accent_and_takes_the_focus();

private:
    QWidget* _parent = nullptr;
};

// Each row gives the default answer, the action and the expected exec() result. The action strings
// must match those compared in answers(): one it does not know falls through to a click on the
// cancel button.
void TestDialog::answers_data() {
    QTest::addColumn<bool>("cancel_default");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    const int yes = QDialog::Accepted;
    const int no = QDialog::Rejected;
    QTest::newRow("Enter") << false << QStringLiteral("enter") << yes;
    QTest::newRow("Return") << false << QStringLiteral("return") << yes;
    QTest::newRow("Escape") << false << QStringLiteral("escape") << no;
    QTest::newRow("OK button") << false << QStringLiteral("confirm") << yes;
    QTest::newRow("Cancel button") << false << QStringLiteral("cancel") << no;
    QTest::newRow("cancel default: Enter") << true << QStringLiteral("enter") << no;
    QTest::newRow("cancel default: Return") << true << QStringLiteral("return") << no;
    QTest::newRow("cancel default: Escape") << true << QStringLiteral("escape") << no;
    QTest::newRow("cancel default: confirm button") << true << QStringLiteral("confirm") << yes;
    QTest::newRow("cancel default: Tab to confirm, Enter")
        << true << QStringLiteral("tab-enter") << yes;
}

void TestDialog::answers() {
    QFETCH(bool, cancel_default);
    QFETCH(QString, action);
    QFETCH(int, expected);
    kit::ConfirmOptions options;
    // Otherwise the options keep their defaults, under which the Enter rows expect acceptance.
    if (cancel_default)
        options = {QStringLiteral("Remove"), kit::DefaultAnswer::cancel};
    kit::ConfirmDialog dialog(QStringLiteral("Remove"), QStringLiteral("Remove 'Ubuntu'?"), _parent,
                              options);
    bool acted = false;
    // The closing timer answers -1, which is neither Accepted nor Rejected, so an action that
    // leaves the dialog open fails the comparison. Using the dialog as context drops the timer
    // once the dialog is destroyed.
    when_modal([&](kit::ConfirmDialog* d) {
        acted = true;
        if (action == QLatin1String("tab-enter")) {
            // The user's own choice: the focused confirm button answers Enter.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (action == QLatin1String("enter"))
            QTest::keyClick(d, Qt::Key_Enter);
        else if (action == QLatin1String("return"))
            QTest::keyClick(d, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else if (action == QLatin1String("confirm"))
            QTest::mouseClick(d->confirm_button(), Qt::LeftButton);
        else
            QTest::mouseClick(d->cancel_button(), Qt::LeftButton);
        // Whatever happened, never leave the test hanging in exec().
        QTimer::singleShot(2000, d, [d] { d->done(-1); });
    });
    const int result = dialog.exec();
    // Separates a dialog that closed without the callback from one that gave a wrong answer.
    QVERIFY(acted);
    QCOMPARE(result, expected);
}

void TestDialog::shows_its_texts_modal_over_the_parent() {
    const QString content = QStringLiteral("Remove 'Ubuntu'?\nThis cannot be undone.");
    kit::ConfirmDialog dialog(QStringLiteral("Remove distribution"), content, _parent);
    QCOMPARE(dialog.title(), QStringLiteral("Remove distribution"));
    QCOMPARE(dialog.content(), content);
    QCOMPARE(dialog.confirm_button()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cancel_button()->text(), QStringLiteral("Cancel"));
    QVERIFY(dialog.confirm_button()->isDefault());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);

    // Recorded in the callback but checked after exec(): a failed QVERIFY inside the lambda would
    // return only from the lambda and leave the dialog open. The starting values are the failing
    // ones, so ring begins as true.
    QRect shown;
    bool modal = false;
    bool confirm_focused = false;
    bool ring = true;
    when_modal([&](kit::ConfirmDialog* d) {
        shown = d->frameGeometry();
        modal = d->isModal();
        confirm_focused = d->confirm_button()->hasFocus();
        ring = qobject_cast<kit::PushButton*>(d->confirm_button())->focus_ring_visible();
        d->reject();
    });
    dialog.exec();
    QVERIFY(modal);
    QVERIFY(confirm_focused);
    QVERIFY2(!ring, "opening the dialog is no keyboard focus move");
    // Adds the horizontal and vertical distances between centres: an offset of (30, -8) gives 38
    // and passes, (30, 15) gives 45 and fails.
    const QPoint offset = shown.center() - _parent->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 40,
             qPrintable(
                 QStringLiteral("dialog centre is off by %1,%2").arg(offset.x()).arg(offset.y())));
}

void TestDialog::cancel_default_wears_the_accent_and_takes_the_focus() {
    kit::ConfirmDialog dialog(QStringLiteral("Remove"), QStringLiteral("Remove 'Ubuntu'?"), _parent,
                              {QStringLiteral("Remove"), kit::DefaultAnswer::cancel});
    QCOMPARE(dialog.confirm_button()->text(), QStringLiteral("Remove"));
    QVERIFY(dialog.cancel_button()->isDefault());
    QVERIFY(!dialog.confirm_button()->isDefault());
    // The cast yields null unless the button is of the accent type, so this pair of checks shows
    // that the accent moves to cancel along with the default.
    QVERIFY(qobject_cast<kit::PrimaryPushButton*>(dialog.cancel_button()));
    QVERIFY(!qobject_cast<kit::PrimaryPushButton*>(dialog.confirm_button()));
    bool cancel_focused = false;
    when_modal([&](kit::ConfirmDialog* d) {
        cancel_focused = d->cancel_button()->hasFocus();
        d->reject();
    });
    dialog.exec();
    QVERIFY(cancel_focused);
}

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
