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

private:
    QWidget* _parent = nullptr;
};

void TestDialog::answers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("Enter") << QStringLiteral("enter") << int(QDialog::Accepted);
    QTest::newRow("Return") << QStringLiteral("return") << int(QDialog::Accepted);
    QTest::newRow("Escape") << QStringLiteral("escape") << int(QDialog::Rejected);
    QTest::newRow("OK button") << QStringLiteral("confirm") << int(QDialog::Accepted);
    QTest::newRow("Cancel button") << QStringLiteral("cancel") << int(QDialog::Rejected);
}

void TestDialog::answers() {
    QFETCH(QString, action);
    QFETCH(int, expected);
    kit::ConfirmDialog dialog(QStringLiteral("Remove"), QStringLiteral("Remove 'Ubuntu'?"),
                              _parent);
    bool acted = false;
    when_modal([&](kit::ConfirmDialog* d) {
        acted = true;
        if (action == QLatin1String("enter"))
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
    const QPoint offset = shown.center() - _parent->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 40,
             qPrintable(
                 QStringLiteral("dialog centre is off by %1,%2").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
