/*
 * Offers one button for each row of a small table; a click passes the row's source kind to the
 * callback given at construction and then hides the window, which is kept for the next showing.
 */
#include "encyclopedia_chooser.h"

#include "window_fonts.h"

#include "quillmere/ui/layout/slot_layout.h"
#include "toolkit/push_button.h"
#include "toolkit/top_level_window.h"
#include "toolkit/twips.h"

#include <QPushButton>

namespace quillmere {
namespace {

// `left` is in twips, as are the sizes given to twipsRect() below: the first button runs from 120
// to 2295 (120 + 2175) and the second starts at 2400, which leaves a gap of 105.
constexpr struct {
    SourceKind kind;
    QStringView name;
    int left;
} kChoices[] = {
    {SourceKind::ElectronicEncyclopedia, u"Command1", 120},
    {SourceKind::PrintedEncyclopedia, u"Command2", 2400},
};

}  // namespace

EncyclopediaChooser::EncyclopediaChooser(AddSource addSource, QWidget* mainWindow)
    : QWidget(mainWindow)
    , m_addSource(std::move(addSource))
{
    setObjectName(QStringLiteral("EncyclopediaForm"));
    toolkit::applyWindowStyle(this, {.border = toolkit::Border::None, .taskbarEntry = false},
                              QSize(4680, 750));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(background);
    setAutoFillBackground(true);
    setFont(windowFont());  // a window of its own does not take the main window's font

    for (const auto& choice : kChoices) {
        const SourceKind kind = choice.kind;
        auto* button = new toolkit::PushButton(kindLayout(kind).chooserCaption.toString(), this);
        button->setObjectName(choice.name.toString());
        button->setGeometry(toolkit::twipsRect(choice.left, 120, 2175, 495));
        connect(button, &QPushButton::clicked, this, [this, kind] { chooseEncyclopedia(kind); });
    }
}

void EncyclopediaChooser::showBeside()
{
    show();
    toolkit::placeBeside(this, parentWidget(), 3500, 1500);
}

void EncyclopediaChooser::chooseEncyclopedia(SourceKind kind)
{
    // The callback must not be empty, since calling an empty std::function throws and hide() would
    // not be reached.
    m_addSource(kind);
    hide();
}

}  // namespace quillmere
