#pragma once

// usbipd.exe: the USB runner profile, the listing parser and the five usbipd.exe workers.

#include "app/models/usb_device.h"
#include "app/workers/command_runner.h"
#include "app/workers/worker.h"

#include <QThread>

#include <variant>

namespace kelvane::usb {

/// The command runner in its USB profile (UTF-8 first; always 20 s).
CommandResult _run(const QStringList& args, int timeout = 20, OnQuit on_quit = OnQuit::finish);

/// The runner's message when usbipd.exe is not there.
QString not_found_text();

/// Parse of `usbipd.exe list`: the records, or the error text.
std::variant<QList<UsbDevice>, QString> parse_usb_list(const CommandResult& result);

class ListUsbWorker : public QThread {
    Q_OBJECT
public:
    explicit ListUsbWorker(QObject* parent = nullptr);
signals:
    void result(const QList<kelvane::UsbDevice>& devices);
    void error(const QString& message);

protected:
    void run() override;
};

class BindUsbWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit BindUsbWorker(const QString& busid, bool force = false, QObject* parent = nullptr);
    const QString busid;
    const bool force;
    QStringList arguments() const; // the argument vector, usbipd.exe first

protected:
    void run() override;
};

class AttachUsbWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit AttachUsbWorker(const QString& busid, const QString& distro = {},
                             QObject* parent = nullptr);
    const QString busid;
    const QString distro;
    QStringList arguments() const;

protected:
    void run() override;
};

class DetachUsbWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit DetachUsbWorker(const QString& busid, QObject* parent = nullptr);
    const QString busid;
    QStringList arguments() const;

protected:
    void run() override;
};

class UnbindUsbWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit UnbindUsbWorker(const QString& busid, QObject* parent = nullptr);
    const QString busid;
    QStringList arguments() const;

protected:
    void run() override;
};

} // namespace kelvane::usb
