/*
 * Builds a scrolling page of three cards: the application's version, the version lines of WSL, and
 * the state of usbipd-win. Construction only lays out widgets in a waiting state; the first show
 * starts a worker thread, and its result fills the table or the note, the Copy button and the USB
 * label together. The last result is kept, and the text to copy is rebuilt from it on each click.
 * Started workers are collected in a list so that the destructor can wait for them.
 */
#include "app/pages/about_page.h"

#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/card.h"
#include "kit/fields.h"
#include "kit/labels.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

#ifndef KELVANE_VERSION
#error "KELVANE_VERSION is set by the build"
#endif
#ifndef KELVANE_HOMEPAGE
#error "KELVANE_HOMEPAGE is set by the build"
#endif

namespace kelvane {

namespace {

// Both parts are escaped because the result is read as HTML: a quote in the address would
// otherwise end the href. The single arg call with two values fills both places in one pass, so a
// "%2F" inside the address is not mistaken for the second placeholder.
QString link(const QString& url, const QString& text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped());
}

QLabel* link_label(const QString& html, QWidget* parent) {
    auto* label = new kit::BodyLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    // These flags let the user select the text and reach its links by keyboard as well as by
    // mouse.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

// A section of the page: a card with its subtitle and body.
QVBoxLayout* section(QVBoxLayout* page_layout, QWidget* parent, const QString& title,
                     const char* object_name, const char* title_name = nullptr) {
    auto* card = new kit::SimpleCardWidget(parent);
    card->setObjectName(QLatin1String(object_name));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);
    auto* heading = new kit::SubtitleLabel(title, card);
    if (title_name)
        heading->setObjectName(QLatin1String(title_name));
    layout->addWidget(heading);
    page_layout->addWidget(card);
    // The caller appends the card's body here, below the heading. Widgets created with another
    // parent, as _build_ui does with content, are moved to the card when they are added.
    return layout;
}

} // namespace

AboutPage::AboutPage(QWidget* parent)
    : kit::ScrollPage(parent) {
    setObjectName(QStringLiteral("AboutPage"));
    _build_ui();
}

// std::exchange sets the flag and returns its old value: false on the first show, which starts the
// reading, and true on later ones, which keep the result already there.
void AboutPage::showEvent(QShowEvent* event) {
    kit::ScrollPage::showEvent(event);
    // Two runs that start-up does not need: only once someone looks.
    if (!std::exchange(_read_once, true))
        refresh();
}

// The application ends every worker before its window goes, so this returns at once there; it
// only keeps a page destroyed any earlier from destroying a running thread.
AboutPage::~AboutPage() {
    // A destructor's body runs before the base class deletes the page's children, so the threads
    // have ended by then. The wait has no time limit; for a finished thread it returns
    // immediately.
    for (QThread* worker : std::as_const(_workers))
        worker->wait();
}

QString AboutPage::project_url() {
    // QStringLiteral takes only a string literal, so the build has to define the macro with its
    // quotes included.
    return QStringLiteral(KELVANE_HOMEPAGE);
}

QString AboutPage::usbipd_url() {
    return QStringLiteral("https://github.com/dorssel/usbipd-win");
}

// Creates every widget that refresh and _on_versions write to, so it has to run before either of
// them.
void AboutPage::_build_ui() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("aboutContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(30, 8, 30, 20); // under the fixed head
    layout->setSpacing(14);
    layout->setAlignment(Qt::AlignTop);

    auto* header = new QHBoxLayout;
    header->addWidget(new kit::TitleLabel(tr("About"), content));
    header->addStretch();
    add_head_row(header);

    _progress = new kit::IndeterminateProgressBar(content);
    _progress->setObjectName(QStringLiteral("progress"));
    _progress->hide();
    layout->addWidget(_progress);

    // The name and its version, as Windows' own About pages give them; neither is translated.
    QVBoxLayout* kelvane =
        section(layout, content, QStringLiteral("Kelvane %1").arg(QStringLiteral(KELVANE_VERSION)),
                "about_kelvane", "kelvane_version_label");
    auto* what = new kit::BodyLabel(tr("Manages the Windows Subsystem for Linux and shares USB "
                                       "devices with it, through wsl.exe and usbipd-win."));
    what->setWordWrap(true);
    kelvane->addWidget(what);
    QLabel* project = link_label(link(project_url(), tr("Project page")), content);
    project->setObjectName(QStringLiteral("project_link"));
    kelvane->addWidget(project);

    QVBoxLayout* wsl = section(layout, content, tr("Windows Subsystem for Linux"), "about_wsl");
    _wsl_table = new kit::TableWidget(content);
    _wsl_table->setObjectName(QStringLiteral("wsl_version_table"));
    _wsl_table->setAccessibleName(tr("WSL versions"));
    _wsl_table->setColumnCount(2);
    _wsl_table->horizontalHeader()->hide();
    // The header is hidden but still governs the widths: the labels take what they need and the
    // values get the rest.
    _wsl_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    _wsl_table->horizontalHeader()->setStretchLastSection(true);
    _wsl_table->verticalHeader()->hide();
    _wsl_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _wsl_table->setSelectionMode(QAbstractItemView::NoSelection);
    // With the scroll bars off, a row beyond the table's height would be out of reach, so
    // _on_versions has to set the height again whenever it fills the table.
    _wsl_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _wsl_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Table and note take turns: the note shows until a result arrives, and after that the table
    // shows if there are rows, the note if there are none.
    _wsl_table->hide();
    wsl->addWidget(_wsl_table);
    _wsl_note = new kit::BodyLabel(tr("Reading the versions…"), content);
    _wsl_note->setObjectName(QStringLiteral("wsl_version_note"));
    _wsl_note->setWordWrap(true);
    wsl->addWidget(_wsl_note);
    auto* copy_row = new QHBoxLayout;
    copy_row->addStretch();
    _copy_btn = new kit::PushButton(tr("Copy"), content);
    _copy_btn->setObjectName(QStringLiteral("copy_versions_btn"));
    _copy_btn->setToolTip(tr("Copy the versions, as wsl --version prints them"));
    _copy_btn->setEnabled(false);
    // The text is built at the moment of the click, so it comes from the latest result.
    connect(_copy_btn, &QAbstractButton::clicked, this,
            [this] { QApplication::clipboard()->setText(wsl_version_text()); });
    copy_row->addWidget(_copy_btn);
    wsl->addLayout(copy_row);

    QVBoxLayout* usb = section(layout, content, tr("USB sharing"), "about_usbipd");
    _usbipd_label = link_label(QString(), content);
    _usbipd_label->setObjectName(QStringLiteral("usbipd_version_label"));
    usb->addWidget(_usbipd_label);

    set_content(content);
}

// Connects before starting, so that no signal is missed. The page is the receiver, so the slots
// run in its thread, where widgets may be touched. The bar is hidden on finished rather than on
// result, so it also goes away when a run ends without delivering one.
void AboutPage::refresh() {
    auto* worker = new ReadVersionsWorker(this);
    connect(worker, &ReadVersionsWorker::result, this, &AboutPage::_on_versions);
    _progress->show();
    connect(worker, &QThread::finished, this, [this] { _progress->hide(); });
    _workers.append(worker);
    worker->start();
}

// Puts one version on each line, without a final line break: a label "A:" with value "1", followed
// by an unlabelled "B", gives "A: 1" and then "B". An empty result gives an empty text.
QString AboutPage::wsl_version_text() const {
    QStringList lines;
    for (const VersionLine& line : _versions.wsl)
        lines << (line.label.isEmpty() ? line.value : line.label + QLatin1Char(' ') + line.value);
    return lines.join(QLatin1Char('\n'));
}

void AboutPage::_on_versions(const ProgramVersions& versions) {
    _versions = versions;
    // Also drops surplus rows when a later result is shorter. The table owns the items set below
    // and deletes those they replace.
    _wsl_table->setRowCount(int(versions.wsl.size()));
    for (int row = 0; row < int(versions.wsl.size()); ++row) {
        const VersionLine& line = versions.wsl.at(row);
        _wsl_table->setItem(row, 0, new QTableWidgetItem(line.label));
        _wsl_table->setItem(row, 1, new QTableWidgetItem(line.value));
    }
    // As tall as its rows: the page scrolls, never the table.
    int height = 2 * _wsl_table->frameWidth();
    // Has to follow the filling, since it adds up the real row heights: a frame of 1 and three
    // rows of 30 give 2 + 90 = 92.
    for (int row = 0; row < _wsl_table->rowCount(); ++row)
        height += _wsl_table->rowHeight(row);
    _wsl_table->setFixedHeight(height);
    _wsl_table->setVisible(!versions.wsl.isEmpty());
    // Replaces the waiting text even when the note is about to be hidden.
    _wsl_note->setText(tr("wsl.exe reported no versions. The WSL of the Microsoft Store does; "
                          "run 'wsl --update' to get it."));
    _wsl_note->setVisible(versions.wsl.isEmpty());
    _copy_btn->setEnabled(!versions.wsl.isEmpty());

    // The found flag is tested first because an empty version alone cannot tell a missing program
    // from one whose version was unreadable.
    if (!versions.usbipd_found) {
        _usbipd_label->setText(tr("usbipd-win is not installed") + QStringLiteral("<br>") +
                               link(usbipd_url(), usbipd_url()));
    } else if (versions.usbipd.isEmpty()) {
        _usbipd_label->setText(tr("usbipd-win is installed; its version could not be read."));
    } else {
        _usbipd_label->setText(QStringLiteral("usbipd-win %1").arg(versions.usbipd));
    }
}

} // namespace kelvane
