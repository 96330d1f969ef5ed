#pragma once

// usbipd.exe: the USB runner profile, the list worker and the action workers by name.

#include "app/models/usb_device.h"
#include "app/workers/command_runner.h"
#include "app/workers/operation.h"
#include "app/workers/usb_operations.h"
#include "app/workers/usb_parser.h"
#include "app/workers/worker.h"

#include <QThread>

namespace kelvane::usb {

/// The command runner in its USB profile (UTF-8 first; always 20 s).
CommandResult _run(const QStringList& args, int timeout = 20, OnQuit on_quit = OnQuit::finish);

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

// The action workers: each runs its operation of usb_operations.h and keeps its arguments.

class BindUsbWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit BindUsbWorker(const QString& busid, bool force = false, QObject* parent = nullptr);
    const QString busid;
    const bool force;
    QStringList arguments() const; // the argument vector, usbipd.exe first
};

class AttachUsbWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit AttachUsbWorker(const QString& busid, const QString& distro = {},
                             QObject* parent = nullptr);
    const QString busid;
    const QString distro;
    QStringList arguments() const;
};

class DetachUsbWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit DetachUsbWorker(const QString& busid, QObject* parent = nullptr);
    const QString busid;
    QStringList arguments() const;
};

class UnbindUsbWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit UnbindUsbWorker(const QString& busid, QObject* parent = nullptr);
    const QString busid;
    QStringList arguments() const;
};

} // namespace kelvane::usb
