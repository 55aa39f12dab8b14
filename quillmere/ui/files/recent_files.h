#pragma once

#include <QStringList>

namespace quillmere {

// The structure files last saved or loaded, newest first, kept in the user's settings so that
// the next start offers them too.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 5;

    QStringList paths() const;
    // Puts `path` first, once, and forgets the oldest beyond five.
    void remember(const QString& path);
    void forget(const QString& path);
};

}  // namespace quillmere
