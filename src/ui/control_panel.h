#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "window/dialog_model.h"

namespace smb3::ui {

// The widgets of a dialog model's controls, each at its place in client pixels times
// the zoom, named after its control. What the user does is written into the controls
// and handed to the model; then every widget shows the controls again and the
// after-event handler runs (a window closes a finished dialog there). The model
// belongs to the caller and must outlive the panel or be detached from it first.
class ControlPanel : public QWidget {
public:
    ControlPanel(window::DialogModel& model, int zoom, QWidget* parent);

    // Shows the controls as they are now in every widget.
    void refresh();
    // The model is gone: the widgets stay as they are and events do nothing more.
    void detach() { m_model = nullptr; }
    void onEvent(std::function<void()> handler) { m_onEvent = std::move(handler); }

    window::DialogModel* model() const { return m_model; }
    int zoom() const { return m_zoom; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        size_t index; // into the model's controls, which never change in number
        QWidget* widget;
    };

    QWidget* makeWidget(size_t index);
    QWidget* makeKind(size_t index);
    QWidget* makeLabel();
    QWidget* makeLine();
    QWidget* makeTextBox(size_t index);
    QWidget* makeList(size_t index);
    QWidget* makeScrollBar(size_t index);
    QWidget* makeCheckBox(size_t index);
    QWidget* makeButton(size_t index);
    QWidget* makeSurface(size_t index);
    void showControl(const window::Control& c, QWidget* widget);
    window::Control& control(size_t index) { return m_model->controls()[index]; }
    // A control's text or value was written from its widget.
    void changed(size_t index);
    void pressed(size_t index);
    void afterEvent();

    window::DialogModel* m_model;
    int m_zoom;
    std::vector<Binding> m_bindings;
    std::function<void()> m_onEvent;
};

} // namespace smb3::ui
