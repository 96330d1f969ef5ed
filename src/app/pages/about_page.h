#pragma once

#include "app/workers/versions.h"
#include "kit/scroll_page.h"

#include <QList>

class QLabel;
class QThread;

namespace kit {
class BodyLabel;
class IndeterminateProgressBar;
class PushButton;
class TableWidget;
} // namespace kit

namespace kelvane {

/// Kelvane's version, the versions wsl.exe reports (its labels as printed, in the display
/// language), usbipd-win's version, and the project's page.
class AboutPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit AboutPage(QWidget* parent = nullptr);
    ~AboutPage() override;

    /// Reads the versions again. The page reads them the first time it shows, not at start.
    void refresh();
    /// The lines of `wsl.exe --version` as it printed them, for the clipboard.
    QString wsl_version_text() const;

    /// The project's page and usbipd-win's.
    static QString project_url();
    static QString usbipd_url();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _build_ui();
    void _on_versions(const ProgramVersions& versions);

    QList<QThread*> _workers;
    bool _read_once = false;
    ProgramVersions _versions;
    kit::IndeterminateProgressBar* _progress = nullptr;
    kit::TableWidget* _wsl_table = nullptr;
    kit::BodyLabel* _wsl_note = nullptr;
    kit::PushButton* _copy_btn = nullptr;
    QLabel* _usbipd_label = nullptr;
};

} // namespace kelvane
