#pragma once

#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
#include <unistd.h>

// The lines that the code writes on the standard error while it runs.
inline QStringList StandardError(const std::function<void()>& run) {
    std::fflush(stderr);
    QTemporaryFile file;
    if (!file.open()) return {QStringLiteral("no temporary file")};
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
