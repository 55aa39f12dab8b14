#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <array>

// A home folder of the process's own for as long as the object lives, made before anything
// has read the environment: the settings, recent files and caches that the code under test
// and every program it starts write go there, never into the user's own.
class PrivateHome {
public:
    PrivateHome()
    {
        if (!m_home.isValid())
            qFatal("no temporary folder to serve as HOME: %s", qPrintable(m_home.errorString()));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Unset, each of them falls back to a folder inside HOME.
        constexpr std::array kBaseFolders = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                             "XDG_STATE_HOME"};
        for (const char* variable : kBaseFolders)
            qunsetenv(variable);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    QTemporaryDir m_home;
};
