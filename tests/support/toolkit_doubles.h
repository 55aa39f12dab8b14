#pragma once

#include "toolkit/clipboard.h"
#include "toolkit/confirmation_box.h"
#include "toolkit/file_dialog.h"
#include "toolkit/item_choice.h"
#include "toolkit/message_box.h"
#include "toolkit/program_end.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Scripted stand-ins for the toolkit's modal services. Each installs itself for its own
// lifetime and restores the real service when it goes, so a test never blocks.

class RecordingMessageBox final : public toolkit::MessageBoxBackend {
public:
    RecordingMessageBox() { toolkit::setMessageBoxBackend(this); }
    ~RecordingMessageBox() override { toolkit::setMessageBoxBackend(nullptr); }

    void showMessage(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
    }

    QStringList titles;
    QStringList texts;
};

// Answers file dialogs from a queue: a path with the filter chosen (the first unless given),
// or nothing for Cancel. An unscripted dialog counts as cancelled and is recorded as such.
class ScriptedFileDialog final : public toolkit::FileDialogBackend {
public:
    struct Request {
        toolkit::DialogMode mode;
        QStringList nameFilters;
        QString proposedName;
        int proposedFilter = 0;
    };

    ScriptedFileDialog() { toolkit::setFileDialogBackend(this); }
    ~ScriptedFileDialog() override { toolkit::setFileDialogBackend(nullptr); }

    void answer(std::optional<QString> path, int filter = 0)
    {
        m_answers << (path ? std::optional(toolkit::DialogChoice{*path, filter}) : std::nullopt);
    }

    std::optional<toolkit::DialogChoice> chooseFile(QWidget*, toolkit::DialogMode mode,
                                                    const QStringList& nameFilters,
                                                    const QString& proposedName,
                                                    int proposedFilter) override;

    QList<Request> requests;

private:
    QList<std::optional<toolkit::DialogChoice>> m_answers;
};

// Answers questions from a queue; an unscripted question is answered Cancel, which changes
// nothing. Every question is recorded.
class ScriptedQuestion final : public toolkit::QuestionBackend {
public:
    ScriptedQuestion() { toolkit::setQuestionBackend(this); }
    ~ScriptedQuestion() override { toolkit::setQuestionBackend(nullptr); }

    void answer(toolkit::Answer answer) { m_answers << answer; }

    toolkit::Answer ask(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
        return m_answers.isEmpty() ? toolkit::Answer::Cancel : m_answers.takeFirst();
    }

    QStringList titles;
    QStringList texts;

private:
    QList<toolkit::Answer> m_answers;
};

// Answers confirmations with a fixed answer and records what each asked.
class ScriptedConfirmation final : public toolkit::ConfirmationBackend {
public:
    explicit ScriptedConfirmation(bool goAhead)
        : ScriptedConfirmation(goAhead ? toolkit::ConfirmationAnswer::GoAhead
                                       : toolkit::ConfirmationAnswer::Cancel)
    {
    }
    explicit ScriptedConfirmation(toolkit::ConfirmationAnswer answer)
        : m_answer(answer)
    {
        toolkit::setConfirmationBackend(this);
    }
    ~ScriptedConfirmation() override { toolkit::setConfirmationBackend(nullptr); }

    toolkit::ConfirmationAnswer ask(QWidget*, const QString&,
                                    const toolkit::Confirmation& question) override
    {
        questions << question;
        return m_answer;
    }

    QList<toolkit::Confirmation> questions;

private:
    toolkit::ConfirmationAnswer m_answer;
};

// Chooses an item by its text, or cancels when none is scripted; records every prompt and list.
class ScriptedItemChoice final : public toolkit::ItemChoiceBackend {
public:
    ScriptedItemChoice() { toolkit::setItemChoiceBackend(this); }
    ~ScriptedItemChoice() override { toolkit::setItemChoiceBackend(nullptr); }

    void answer(const QString& item) { m_answers << item; }

    std::optional<int> choose(QWidget*, const QString&, const QString& prompt,
                              const QStringList& items) override
    {
        prompts << prompt;
        lists << items;
        if (m_answers.isEmpty())
            return std::nullopt;
        const qsizetype index = items.indexOf(m_answers.takeFirst());
        return index < 0 ? std::nullopt : std::optional<int>(int(index));
    }

    QStringList prompts;
    QList<QStringList> lists;

private:
    QStringList m_answers;
};

class RecordingProgramEnd final : public toolkit::ProgramEndBackend {
public:
    RecordingProgramEnd() { toolkit::setProgramEndBackend(this); }
    ~RecordingProgramEnd() override { toolkit::setProgramEndBackend(nullptr); }

    void endProgram() override { ++ends; }

    int ends = 0;
};

// Records what is done to the clipboard, in order: "clear", then "set" with its types.
class RecordingClipboard final : public toolkit::ClipboardBackend {
public:
    RecordingClipboard() { toolkit::setClipboardBackend(this); }
    ~RecordingClipboard() override { toolkit::setClipboardBackend(nullptr); }

    void clear() override { calls << QStringLiteral("clear"); }
    void setData(const QStringList& mimeTypes, const QByteArray& bytes) override
    {
        calls << QStringLiteral("set");
        types = mimeTypes;
        data = bytes;
    }
    void setFormats(const QList<QPair<QString, QByteArray>>& offered) override
    {
        calls << QStringLiteral("set formats");
        formats = offered;
    }

    // The bytes last offered under `type`; empty when none were.
    QByteArray offered(const QString& type) const
    {
        for (const auto& [name, bytes] : formats) {
            if (name == type)
                return bytes;
        }
        return {};
    }

    QStringList calls;
    QStringList types;
    QByteArray data;
    QList<QPair<QString, QByteArray>> formats;
};
