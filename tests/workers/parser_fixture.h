#pragma once

// What the listing parser tests share: command results by hand, and one check of an outcome.

#include "app/workers/command_runner.h"

#include <QStringList>
#include <QtTest>

#include <variant>

Q_DECLARE_METATYPE(kelvane::CommandResult)

namespace parsertest {

inline kelvane::CommandResult res(int exit_code, const QString& out, const QString& err = {}) {
    return kelvane::CommandResult{exit_code, out, err};
}

/// An expected error text wins; else the records, each shown by `rows`, must equal `expected`.
/// Gives the records when they are what the test expects, nullptr otherwise.
template <class Record, class Rows>
const QList<Record>* compare_outcome(const std::variant<QList<Record>, QString>& parsed,
                                     const QString& error, const QStringList& expected, Rows rows) {
    if (!error.isEmpty()) {
        [&] {
            QVERIFY(std::holds_alternative<QString>(parsed));
            QCOMPARE(std::get<QString>(parsed), error);
        }();
        return nullptr;
    }
    const QList<Record>* records = std::get_if<QList<Record>>(&parsed);
    [&] {
        QVERIFY(records);
        QCOMPARE(rows(*records), expected);
    }();
    return QTest::currentTestFailed() ? nullptr : records;
}

} // namespace parsertest
