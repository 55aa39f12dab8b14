#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace quillmere {

// "Other Style…": every installed style, independent and dependent, by title, narrowed to
// those whose title holds what is typed in the search box. Enter or a double click chooses the
// highlighted style; the arrow keys move through the list from the search box, so the mouse is
// never needed. Opened with open(), so nothing waits on it.
class StyleDialog : public QDialog {
    Q_OBJECT
public:
    // Lists the styles in `folder` and its dependent/ folder.
    StyleDialog(const QString& folder, QWidget* parent);

signals:
    // The file of the style the user chose.
    void styleChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void narrow(const QString& words);
    void chooseHighlighted();

    QString m_folder;
    QLineEdit* m_search;
    QListWidget* m_list;
};

}  // namespace quillmere
