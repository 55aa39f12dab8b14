/*
 * Builds the Add and File Operations panels from tables of positions and returns structs of
 * pointers to their widgets. Shared helpers create the frames, headers and buttons, with positions
 * in twips converted as each widget is placed. The widgets belong to their Qt parents, so the
 * structs can be copied freely. The Add panel is built closed and the File Operations panel with
 * its header showing, which is the state the animation starts from.
 */
#include "side_panels.h"

#include "window_fonts.h"

#include "quillmere/ui/layout/slot_layout.h"
#include "toolkit/push_button.h"
#include "toolkit/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quillmere {
namespace {

constexpr int kPanelLeft = 120;
// Leaves the same margin on both sides of a button: 120 + 1455 + 120 = 1695.
constexpr int kPanelWidth = 1695;
constexpr int kButtonLeft = 120;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 255;

// Where a button sits in the Add panel, in twips from the frame's top. Rows keep a gap of 105:
// Book ends at 600 + 255 = 855 and the next starts at 960; the taller periodical button ends at
// 2895 and the next starts at 3000.
struct AddButtonPlace {
    SourceKind kind;  // the electronic encyclopedia stands for the shared "Encyclopedia"
    int top;
    int height = kButtonHeight;
};

// clang-format off
constexpr AddButtonPlace kAddButtons[] = {
    {.kind = SourceKind::Book,                   .top = 600},
    {.kind = SourceKind::WebPage,                .top = 960},
    {.kind = SourceKind::Newspaper,              .top = 1320},
    {.kind = SourceKind::MonthlyMagazine,        .top = 1680},
    {.kind = SourceKind::ElectronicEncyclopedia, .top = 2040},
    {.kind = SourceKind::ElectronicPeriodical,   .top = 2400, .height = 495},
    {.kind = SourceKind::CdRom,                  .top = 3000},
    {.kind = SourceKind::Interview,              .top = 3360},
    {.kind = SourceKind::Email,                  .top = 3720},
};

constexpr QStringView kSaveTip = u"Save A Bibliography So it Can Be Edited at Another Time";

struct FileButton {
    // Names the panel field that receives the finished button, so one loop can fill them all.
    QPushButton* FileOperationsPanel::*member;
    QStringView name;
    QStringView caption;
    int top;
    int height;
    QStringView toolTip;
};

// Each button field of FileOperationsPanel needs a row here, since bodyButtons() returns all five
// pointers for the animation to use.
constexpr FileButton kFileButtons[] = {
    {&FileOperationsPanel::loadStructure,    u"Command1",  u"Load Structure",    600,  kButtonHeight,
     u"Load A Saved Bibliography To Edit It"},
    {&FileOperationsPanel::saveStructure,    u"Command4",  u"Save Structure",    960,  kButtonHeight, kSaveTip},
    {&FileOperationsPanel::saveStructureAs,  u"Command13", u"Save Structure As", 1440, kButtonHeight, kSaveTip},
    {&FileOperationsPanel::copyBibliography, u"Command14", u"Copy Bibliography", 1920, kButtonHeight,
     u"Copy Current Source To The Clipboard (Requires Word or Alike To Be Currently Running)"},
    {&FileOperationsPanel::saveSourceToFile, u"Command2",  u"Save This Source To Text File", 2280, 410,
     u"Save Current Source To File (Use if Copy Bibliography Is Not Working)"},
};

// Each top is the middle of a line between two buttons: Line1 at 1320 lies between Save Structure,
// which ends at 1215, and Save Structure As, which starts at 1440.
constexpr struct { QStringView name; int top; } kSeparators[] = {{u"Line1", 1320}, {u"Line2", 1800}};
// clang-format on

QGroupBox* panel(QWidget* parent, QStringView name, int top, int height)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name.toString());
    placePanel(frame, top, height);
    return frame;
}

QPushButton* button(QWidget* parent, QStringView name, QStringView caption, int top,
                    int height = kButtonHeight)
{
    auto* result = new toolkit::PushButton(caption.toString(), parent);
    result->setObjectName(name.toString());
    result->setGeometry(toolkit::twipsRect(kButtonLeft, top, kButtonWidth, height));
    return result;
}

// Shares the space above the first body button, at 600, with the panel's header, so one of the two
// is hidden whenever the other shows.
QPushButton* opener(QWidget* parent, QStringView name, QStringView caption, QStringView toolTip)
{
    QPushButton* result = button(parent, name, caption, 240);
    result->setFont(windowFont(8.25, true));
    result->setToolTip(toolTip.toString());
    return result;
}

// The rectangle is in twips and is converted here; callers must not convert it first.
QLabel* header(QWidget* parent, QStringView name, QStringView text, QRect twips, double pointSize,
               const QColor& colour)
{
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name.toString());
    label->setGeometry(toolkit::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QFont font = windowFont(pointSize, true);
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

QList<QPushButton*> AddPanel::bodyButtons() const
{
    QList<QPushButton*> result;
    for (const auto& [add, kind] : addButtons)
        result << add;
    // Held apart from addButtons, so it has to be added by hand; left out, it would still take the
    // focus while the panel is closed.
    result << encyclopedia;
    return result;
}

QList<QPushButton*> FileOperationsPanel::bodyButtons() const
{
    // Save Structure is listed even while disabled, because its focus policy is set separately
    // from its enabled state.
    return {loadStructure, saveStructure, saveStructureAs, copyBibliography, saveSourceToFile};
}

// Used both for building and for each animation step; left edge and width stay fixed, so a panel
// moves and grows only vertically.
void placePanel(QWidget* frame, int top, int height)
{
    frame->setGeometry(toolkit::twipsRect(kPanelLeft, top, kPanelWidth, height));
}

AddPanel buildAddPanel(QWidget* parent)
{
    AddPanel result;
    result.frame = panel(parent, u"Frame1", 0, kClosedPanelHeight);
    result.header =
        header(result.frame, u"AddL", u"ADD", QRect(120, 120, 1455, 450), 13.5, Qt::red);
    result.header->hide();
    result.opener = opener(result.frame, u"Command15", u"Add",
                           u"Click Here To Add Another Source To Your Bibliography");
    // Qt's default tab order follows creation, so the table's top-to-bottom order is also the
    // order Tab takes.
    for (const AddButtonPlace& place : kAddButtons) {
        const ButtonSpec& addButton = kindLayout(place.kind).addButton;
        QPushButton* add =
            button(result.frame, addButton.name, addButton.caption, place.top, place.height);
        // Goes to its own field without a kind, because its click opens the chooser instead of
        // adding a source.
        if (place.kind == SourceKind::ElectronicEncyclopedia)
            result.encyclopedia = add;
        else
            result.addButtons.append({add, place.kind});
    }
    return result;
}

FileOperationsPanel buildFileOperationsPanel(QWidget* parent)
{
    FileOperationsPanel result;
    result.frame = panel(parent, u"Frame3", kFilePanelStartTop, kFilePanelStartHeight);
    result.header = header(result.frame, u"FOperationsL", u"File Operations",
                           QRect(120, 240, 1455, 275), 8.25, QColor(0, 128, 0));
    result.opener = opener(result.frame, u"Command16", u"File Operations",
                           u"Save, Load, or Copy Your Bibliography To Insert Into a Text Program");
    // The reverse of the Add panel: here the header shows first, and the opener appears once the
    // Add panel has opened.
    result.opener->hide();
    for (const FileButton& entry : kFileButtons) {
        QPushButton* made =
            button(result.frame, entry.name, entry.caption, entry.top, entry.height);
        made->setToolTip(entry.toolTip.toString());
        // The member access binds tighter than .*, so this reads entry.member first and then
        // assigns to that field of result.
        result.*entry.member = made;
    }
    // Stays off until the window's showFileBound reports a file.
    result.saveStructure->setEnabled(false);
    for (const auto& separator : kSeparators) {
        auto* line = new QFrame(result.frame);
        line->setObjectName(separator.name.toString());
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // A box 30 high that starts 15 above the given top centres the line on it: 1320 gives 1305
        // to 1335.
        line->setGeometry(toolkit::twipsRect(120, separator.top - 15, 1440, 30));
    }
    return result;
}

}  // namespace quillmere
