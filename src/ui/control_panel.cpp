#include "ui/control_panel.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QValidator>

#include "ui/scaling.h"
#include "ui/view_widget.h"

namespace smb3::ui {

namespace {

using window::ControlKind;

// Stands for "no colour of its own": showButtonColour() then goes back to the inherited palette
// instead of painting this value.
constexpr gfx::Rgb kDefaultButtonColour = 0xFFFFFFFF;
// The dialog layouts count 13 pixels a list row: a list 108 pixels high shows its
// eight palettes without a scroll bar, which would leave no room for their names.
constexpr int kListRowHeight = 13;

// Fixes the row height and leaves the width to the style.
class ListRowDelegate : public QStyledItemDelegate {
public:
    ListRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// What may be typed into a text box, by the control's own rule: typing is refused
// outright, not corrected afterwards.
class TextBoxValidator : public QValidator {
public:
    // Copies the control, so the rule is the one in force when the box was made; later changes to
    // the model's control do not reach it.
    TextBoxValidator(const window::Control& box, QObject* parent)
        : QValidator(parent), m_box(box) {}
    State validate(QString& input, int&) const override {
        // The rule may hand back a different text from the one typed, and that text replaces the
        // input. With no text the keystroke is refused.
        const std::optional<std::string> text = window::typedText(m_box, input.toStdString());
        if (!text)
            return Invalid;
        input = qText(*text);
        return Acceptable;
    }

private:
    window::Control m_box; // its hexOnly and maxLength are the rule
};

// Compares count, order and text, so that showList() can leave an unchanged list alone.
bool sameItems(const QListWidget& list, const std::vector<std::string>& items) {
    if (list.count() != static_cast<int>(items.size()))
        return false;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() != qText(items[static_cast<size_t>(i)]))
            return false;
    return true;
}

void showList(const window::Control& c, QListWidget& list) {
    if (!sameItems(list, c.items)) {
        list.clear();
        for (const std::string& item : c.items)
            list.addItem(qText(item));
        // Set even when it is none: a list never given a current row takes its first at
        // the first focus, and a key would then act on a row the user did not pick.
        list.setCurrentIndex(list.model()->index(c.value, 0));
    } else if (list.currentRow() != c.value) {
        list.setCurrentRow(c.value); // -1 (or a row past the end) selects nothing
    } else {
        return;
    }
    if (list.currentItem())
        list.scrollToItem(list.currentItem());
}

void showScrollBar(const window::Control& c, QScrollBar& bar) {
    // The range must come before the value, since setValue() clamps to the range in force: with an
    // old maximum of 10, a new value of 50 would end up as 10.
    bar.setRange(c.minimum, c.maximum);
    // A largeStep of 0 becomes 1, so that paging still moves the bar.
    bar.setPageStep(std::max(1, c.largeStep));
    bar.setValue(c.value);
}

void showButtonColour(QPushButton& button, gfx::Rgb colour) {
    if (colour == kDefaultButtonColour) {
        // The attribute tells whether the button has a palette of its own. Setting an empty
        // palette clears it again, so the reset is done once and not at each refresh.
        if (button.testAttribute(Qt::WA_SetPalette))
            button.setPalette(QPalette());
        return;
    }
    // fromRgb() ignores the alpha byte, so the colour is opaque and can be compared with the one
    // in the palette.
    const QColor wanted = QColor::fromRgb(colour);
    if (button.testAttribute(Qt::WA_SetPalette) &&
        button.palette().color(QPalette::Button) == wanted)
        return;
    // Starts from an empty palette so that only the button role is overridden and the others are
    // still inherited.
    QPalette palette;
    palette.setColor(QPalette::Button, wanted);
    button.setPalette(palette);
}

} // namespace

// Keeps a pointer to the model without owning it. A zoom below 1 counts as 1.
ControlPanel::ControlPanel(window::DialogModel& model, int zoom, QWidget* parent)
    : QWidget(parent), m_model(&model), m_zoom(std::max(1, zoom)) {
    setFont(scaledFont(editorFont(), m_zoom));
    setFixedSize(model.clientWidth() * m_zoom, model.clientHeight() * m_zoom);
    const auto& controls = model.controls();
    // Frames first: the controls they surround are made later and so lie on top.
    for (const bool frames : {true, false})
        for (size_t i = 0; i < controls.size(); ++i)
            if ((controls[i].kind == ControlKind::Group) == frames)
                m_bindings.push_back({i, makeWidget(i)});
    // The widgets so far have only a name, tool tip and place; this puts in their values, with
    // signals blocked so that the model sees no change.
    refresh();
}

// Does what all kinds share, while makeKind() builds the widget and connects its signals.
QWidget* ControlPanel::makeWidget(size_t index) {
    const window::Control& c = control(index);
    QWidget* widget = makeKind(index);
    widget->setObjectName(qText(c.name));
    if (!c.toolTip.empty())
        widget->setToolTip(qText(c.toolTip));
    QRect box = scaledRect(c.x, c.y, c.width, c.height, m_zoom);
    if (c.kind == ControlKind::Line)
        box.setHeight(std::max(box.height(), 2)); // a sunken line takes two pixels
    if (c.kind == ControlKind::Surface)
        widget->move(box.topLeft()); // a surface is as large as its pixels
    else
        widget->setGeometry(box);
    return widget;
}

QWidget* ControlPanel::makeKind(size_t index) {
    switch (control(index).kind) {
    case ControlKind::Label:
        return makeLabel();
    case ControlKind::TextBox:
        return makeTextBox(index);
    case ControlKind::List:
        return makeList(index);
    case ControlKind::ScrollBar:
        return makeScrollBar(index);
    case ControlKind::CheckBox:
        return makeCheckBox(index);
    case ControlKind::Button:
        return makeButton(index);
    case ControlKind::Surface:
        return makeSurface(index);
    case ControlKind::Group:
        return new QGroupBox(this);
    case ControlKind::Line:
        return makeLine();
    }
    // A value outside the listed kinds still gets an empty widget, so makeWidget() has something
    // to place.
    return new QWidget(this);
}

QWidget* ControlPanel::makeLabel() {
    auto* label = new QLabel(this);
    // Keeps Qt from taking a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* ControlPanel::makeLine() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* ControlPanel::makeTextBox(size_t index) {
    auto* edit = new QLineEdit(this);
    // A box without a rule gets no validator. The edit is the validator's parent and deletes it.
    if (control(index).hexOnly || control(index).maxLength > 0)
        edit->setValidator(new TextBoxValidator(control(index), edit));
    // textEdited reports only typing by the user, not setText().
    connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        if (!m_model)
            return;
        control(index).text = text.toStdString();
        changed(index);
    });
    return edit;
}

QWidget* ControlPanel::makeList(size_t index) {
    auto* list = new QListWidget(this);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    // The view does not take ownership of a delegate, so the list is made its parent. At zoom 2 a
    // row is 13 * 2 = 26 pixels high.
    list->setItemDelegate(new ListRowDelegate(kListRowHeight * m_zoom, list));
    // This signal also fires when code moves the row, which is why showControl() blocks it. Row -1
    // means that nothing is selected, and it is stored like any other row.
    connect(list, &QListWidget::currentRowChanged, this, [this, index](int row) {
        if (!m_model)
            return;
        control(index).value = row;
        changed(index);
    });
    return list;
}

QWidget* ControlPanel::makeScrollBar(size_t index) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    // Tracking is on: the value changes while the thumb is dragged, not only at the end.
    connect(bar, &QScrollBar::valueChanged, this, [this, index](int value) {
        if (!m_model)
            return;
        control(index).value = value;
        changed(index);
    });
    return bar;
}

QWidget* ControlPanel::makeCheckBox(size_t index) {
    auto* box = new QCheckBox(this);
    // toggled also fires on setChecked(), so it too depends on the blocking in showControl().
    connect(box, &QCheckBox::toggled, this, [this, index](bool on) {
        if (!m_model)
            return;
        control(index).value = on ? 1 : 0;
        changed(index);
    });
    return box;
}

QWidget* ControlPanel::makeButton(size_t index) {
    auto* button = new QPushButton(this);
    // Enter in a text box must not press a button the model did not ask for.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, index] { pressed(index); });
    return button;
}

QWidget* ControlPanel::makeSurface(size_t index) {
    const window::Control& c = control(index);
    if (!c.surface)
        return new QWidget(this);
    auto* view = new ViewWidget(*c.surface, this, m_zoom);
    // The view widget hands on positions in surface pixels (divided by the zoom).
    view->onPress([this, index](int button, int, double x, double y) {
        if (!m_model)
            return;
        m_model->mouse(control(index).name, button, x, y, true);
        afterEvent();
    });
    view->onMove([this, index](int button, int, double x, double y) {
        if (!m_model || button == 0)
            return;
        m_model->mouse(control(index).name, button, x, y, false);
        afterEvent();
    });
    return view;
}

// Does not test m_model itself: callers must have done so and stored the new value in the control
// first.
void ControlPanel::changed(size_t index) {
    m_model->changed(control(index).name);
    afterEvent();
}

void ControlPanel::pressed(size_t index) {
    if (!m_model)
        return;
    // A copy, so the name stays valid whatever the model does to its controls during the call.
    const std::string name = control(index).name;
    // Only these two exact names end up in ok() and cancel(); other buttons are reported as a
    // change of the control.
    if (name == "OK")
        m_model->ok();
    else if (name == "Cancel")
        m_model->cancel();
    else
        m_model->changed(name);
    afterEvent();
}

// The widgets are brought up to date before the callback, so it finds them in step with the model.
void ControlPanel::afterEvent() {
    refresh();
    if (m_onEvent)
        m_onEvent();
}

// Without a model the widgets keep what they last showed.
void ControlPanel::refresh() {
    if (!m_model)
        return;
    for (const Binding& b : m_bindings)
        showControl(control(b.index), b.widget);
}

// The casts rely on the widget being the one makeKind() built for this kind, so a control must not
// change its kind after the panel is made.
void ControlPanel::showControl(const window::Control& c, QWidget* widget) {
    // Setting a widget must not come back as a change by the user.
    const QSignalBlocker blocker(widget);
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(widget);
        if (label->text() != qText(c.text))
            label->setText(qText(c.text));
        break;
    }
    case ControlKind::TextBox: {
        // Only a text the model changed is put back; the one being typed keeps its
        // cursor and selection.
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->text() != qText(c.text))
            edit->setText(qText(c.text));
        break;
    }
    case ControlKind::List:
        showList(c, *static_cast<QListWidget*>(widget));
        break;
    case ControlKind::ScrollBar:
        showScrollBar(c, *static_cast<QScrollBar*>(widget));
        break;
    case ControlKind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setText(qText(c.text));
        // Any value other than 0 shows as checked, though the user's own clicks store just 0 or 1.
        box->setChecked(c.value != 0);
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(widget);
        button->setText(qText(c.text));
        showButtonColour(*button, c.background);
        break;
    }
    case ControlKind::Surface:
        // There is no value to copy for a surface; this only asks for a repaint.
        widget->update();
        break;
    case ControlKind::Group:
        static_cast<QGroupBox*>(widget)->setTitle(qText(c.text));
        break;
    case ControlKind::Line:
        break;
    }
}

// Runs at each showing and repeats the scroll from showList(), which the constructor triggers
// before the panel is visible.
void ControlPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A list scrolls to its selection only once it has its final size.
    for (const Binding& b : m_bindings)
        if (auto* list = qobject_cast<QListWidget*>(b.widget); list && list->currentItem())
            list->scrollToItem(list->currentItem());
}

} // namespace smb3::ui
