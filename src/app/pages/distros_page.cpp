#include "app/pages/distros_page.h"

#include "app/utils/logo_cache.h"
#include "app/workers/wsl_worker.h"
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/rebuild.h"
#include "platform/system.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace kelvane {

namespace {

constexpr int error_duration_ms = 5000;
constexpr int success_duration_ms = 3000;
constexpr int exporting_duration_ms = 4000;

bool is_running(const QString& state) {
    return state.toLower() == QLatin1String("running");
}

} // namespace

DistrosPage::DistrosPage(QWidget* parent)
    : kit::ScrollPage(parent) {
    setObjectName(QStringLiteral("DistrosPage"));

    _poll_timer = new QTimer(this);
    _poll_timer->setInterval(default_poll_interval_ms);
    connect(_poll_timer, &QTimer::timeout, this, &DistrosPage::refresh);

    _content = new QWidget(this);
    _content->setObjectName(QStringLiteral("distrosContent"));
    _main_layout = new QVBoxLayout(_content);
    _main_layout->setContentsMargins(30, 20, 30, 20);
    _main_layout->setSpacing(12);
    _main_layout->setAlignment(Qt::AlignTop);
    set_content(_content);

    _build_header();
    _build_cards_area();
    refresh();
}

void DistrosPage::_build_header() {
    auto* header = new QHBoxLayout;
    header->addWidget(new kit::TitleLabel(QStringLiteral("Installed Distributions"), _content));
    header->addStretch();
    auto* refresh_button = new kit::ToolButton(kit::Icon::sync, _content);
    refresh_button->setToolTip(QStringLiteral("Refresh"));
    connect(refresh_button, &QAbstractButton::clicked, this, &DistrosPage::refresh);
    header->addWidget(refresh_button);
    _main_layout->addLayout(header);

    _progress = new kit::IndeterminateProgressBar(_content);
    _progress->setObjectName(QStringLiteral("progress"));
    _progress->hide();
    _main_layout->addWidget(_progress);
}

void DistrosPage::_build_cards_area() {
    _cards_widget = new QWidget(_content);
    _cards_widget->setObjectName(QStringLiteral("cards_widget"));
    _cards_layout = new QVBoxLayout(_cards_widget);
    _cards_layout->setContentsMargins(0, 0, 0, 0);
    _cards_layout->setSpacing(10);
    _main_layout->addWidget(_cards_widget);
}

// The shown cards go with their container (deleted later); the new cards are made in an empty
// twin that shows once they are all there (kit/rebuild.h says why).
void DistrosPage::_clear_cards() {
    QWidget* fresh = kit::fresh_column(_cards_widget);
    kit::release_column(_cards_widget, fresh);
    _cards_widget = fresh;
    _cards_layout = static_cast<QVBoxLayout*>(fresh->layout());
}

void DistrosPage::_start(QThread* worker) {
    _workers.append(worker);
    worker->start();
}

void DistrosPage::_start_action(ActionWorker* worker,
                                void (DistrosPage::*on_done)(bool, const QString&)) {
    connect(worker, &ActionWorker::done, this, on_done);
    _start(worker);
}

void DistrosPage::refresh() {
    _progress->show();
    auto* worker = new wsl::ListInstalledWorker(this);
    connect(worker, &wsl::ListInstalledWorker::result, this, &DistrosPage::_on_distros_loaded);
    connect(worker, &wsl::ListInstalledWorker::error, this, &DistrosPage::_on_error);
    connect(worker, &QThread::finished, this, [this] { _progress->hide(); });
    _start(worker);
}

void DistrosPage::_on_distros_loaded(const QList<Distro>& distros) {
    _clear_cards();
    if (distros.isEmpty()) {
        auto* empty = new kit::BodyLabel(
            QStringLiteral("No WSL distributions found. Go to the Install tab to add one."),
            _cards_widget);
        empty->setAlignment(Qt::AlignCenter);
        _cards_layout->addWidget(empty);
    } else {
        for (const Distro& distro : distros)
            _cards_layout->addWidget(new DistroCard(distro, this, _cards_widget));
    }
    _cards_widget->show();
    _apply_poll_state(poll_step(_poll_state(), distros), false);
}

void DistrosPage::_on_error(const QString& message) {
    kit::Notification::show(this, kit::NotificationKind::error, QStringLiteral("Error"), message,
                            error_duration_ms);
}

void DistrosPage::set_default(const QString& name) {
    _start_action(new wsl::SetDefaultWorker(name, this), &DistrosPage::_on_action_done);
}

void DistrosPage::terminate_distro(const QString& name) {
    _start_action(new wsl::TerminateDistroWorker(name, this), &DistrosPage::_on_action_done);
}

void DistrosPage::export_distro(const QString& name) {
    const QString suggested = QDir::toNativeSeparators(
        QDir(platform::home_folder()).filePath(name + QStringLiteral(".tar")));
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export '%1'").arg(name), suggested,
                                     QStringLiteral("TAR Archive (*.tar);;All Files (*)"));
    if (path.isEmpty())
        return;
    kit::Notification::show(
        this, kit::NotificationKind::info, QStringLiteral("Exporting…"),
        QStringLiteral("Exporting '%1', please wait. This may take a while.").arg(name),
        exporting_duration_ms);
    _start_action(new wsl::ExportDistroWorker(name, path, this), &DistrosPage::_on_action_done);
}

void DistrosPage::remove_distro(const QString& name) {
    kit::ConfirmDialog dialog(QStringLiteral("Remove Distribution"),
                              QStringLiteral("Are you sure you want to unregister '%1'?\n"
                                             "This will permanently delete all data in this "
                                             "distribution.")
                                  .arg(name),
                              this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    _start_action(new wsl::UnregisterDistroWorker(name, this), &DistrosPage::_on_action_done);
}

void DistrosPage::launch_terminal(const QString& name) {
    _start_action(new wsl::LaunchDistroTerminalWorker(name, this), &DistrosPage::_on_launch_done);
}

void DistrosPage::_on_action_done(bool success, const QString& message) {
    if (success)
        kit::Notification::show(this, kit::NotificationKind::success, QStringLiteral("Success"),
                                message, success_duration_ms);
    else
        kit::Notification::show(this, kit::NotificationKind::error, QStringLiteral("Error"),
                                message, error_duration_ms);
    refresh();
}

void DistrosPage::_on_launch_done(bool success, const QString& message) {
    if (!success) {
        kit::Notification::show(this, kit::NotificationKind::error, QStringLiteral("Error"),
                                message, error_duration_ms);
        return;
    }
    kit::Notification::show(this, kit::NotificationKind::success, QStringLiteral("Success"),
                            message, success_duration_ms);
    _apply_poll_state(poll_console_opened(_poll_state()), true);
}

void DistrosPage::start_install_polling() {
    _apply_poll_state(poll_install_started(_poll_state()), true);
}

PollState DistrosPage::_poll_state() const {
    return {_poll_timer->isActive(), _poll_count, _POLL_MAX, _poll_timer->interval(),
            _last_distro_count};
}

void DistrosPage::_apply_poll_state(const PollState& state, bool restart) {
    _poll_count = state.count;
    _POLL_MAX = state.max;
    _last_distro_count = state.last_count;
    if (!state.active)
        _poll_timer->stop();
    // QTimer restarts a running timer on a new interval; only a real change may do that.
    if (_poll_timer->interval() != state.interval_ms)
        _poll_timer->setInterval(state.interval_ms);
    if (state.active && (restart || !_poll_timer->isActive()))
        _poll_timer->start();
}

DistroCard::DistroCard(const Distro& distro, DistrosPage* parent_page, QWidget* parent)
    : kit::CardWidget(parent)
    , distro(distro)
    , parent_page(parent_page) {
    setCursor(Qt::PointingHandCursor);
    _build_ui();
}

void DistroCard::_build_ui() {
    setFixedHeight(110);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(16, 12, 16, 12);
    root->setSpacing(16);

    auto* logo = new QLabel(this);
    logo->setFixedSize(64, 64);
    logo->setScaledContents(true);
    logo->setAlignment(Qt::AlignCenter);
    if (const QPixmap pixmap = logo_pixmap(distro.logo_path, 64, logo->devicePixelRatioF());
        !pixmap.isNull())
        logo->setPixmap(pixmap);
    root->addWidget(logo);

    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(4);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(new kit::SubtitleLabel(distro.name, this));
    if (distro.is_default) {
        auto* badge = new kit::CaptionLabel(QStringLiteral("  ★ Default  "), this);
        badge->setObjectName(QStringLiteral("defaultBadge"));
        badge->setStyleSheet(QStringLiteral(
            "background-color: #0078D4; color: white; border-radius: 8px; padding: 2px 6px;"));
        name_row->addWidget(badge, 0, Qt::AlignVCenter); // a pill, not a column
    }
    name_row->addStretch();
    text_column->addLayout(name_row);
    const bool running = is_running(distro.state);
    auto* status = new kit::CaptionLabel(
        QStringLiteral("● %1   WSL%2").arg(distro.state, distro.version), this);
    // The palette, not a style sheet: a style sheet gives every card a style of its own.
    kit::set_text_color(status, running ? QColor(0x107C10) : QColor(0x797775));
    text_column->addWidget(status);
    root->addLayout(text_column);
    root->addStretch();

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignVCenter);
    const auto fixed_width = [](QPushButton* button) {
        button->setFixedWidth(120);
        return button;
    };
    // The dialogs of export and remove run a nested event loop, and a listing that completes
    // meanwhile deletes this card; so the page is called from an event of its own, never from
    // inside this card's click.
    const auto later = [page = parent_page,
                        name = distro.name](void (DistrosPage::*op)(const QString&)) {
        QMetaObject::invokeMethod(
            page, [page, name, op] { (page->*op)(name); }, Qt::QueuedConnection);
    };

    if (distro.is_default) {
        grid->addItem(new QSpacerItem(120, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    } else {
        auto* set_default =
            fixed_width(new kit::PrimaryPushButton(QStringLiteral("Set as Default"), this));
        connect(set_default, &QAbstractButton::clicked, this,
                [this] { parent_page->set_default(distro.name); });
        grid->addWidget(set_default, 0, 0);
    }
    auto* export_button =
        fixed_width(new kit::PushButton(kit::Icon::share, QStringLiteral("Export"), this));
    export_button->setToolTip(QStringLiteral("Export this distribution to a .tar file"));
    connect(export_button, &QAbstractButton::clicked, this,
            [later] { later(&DistrosPage::export_distro); });
    grid->addWidget(export_button, 0, 1);
    if (running) {
        auto* stop = fixed_width(new kit::PushButton(QStringLiteral("Stop"), this));
        connect(stop, &QAbstractButton::clicked, this,
                [this] { parent_page->terminate_distro(distro.name); });
        grid->addWidget(stop, 1, 0);
    }
    auto* remove = fixed_width(new kit::PushButton(QStringLiteral("Remove"), this));
    connect(remove, &QAbstractButton::clicked, this,
            [later] { later(&DistrosPage::remove_distro); });
    grid->addWidget(remove, 1, 1);
    root->addLayout(grid);
}

void DistroCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        parent_page->launch_terminal(distro.name);
    kit::CardWidget::mousePressEvent(event);
}

} // namespace kelvane
