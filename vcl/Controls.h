// Visual controls: a component that owns a place on the screen. Each control
// wraps one Qt widget; the widget's parent is its owner's client area, so Qt
// frees the widgets while the components free the wrappers.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Font.h"

#include <memory>
#include <string>

class QObject;
class QWidget;

// How a control of a sizeable window follows one of the window's edges (the
// right or the bottom) as the window grows from its layout's size: it stays,
// it stretches (its far side keeps its distance to the edge), or it moves
// with the edge.
enum class TEdge_Rule { Stay, Stretch, Move };
struct TAnchors {
    TEdge_Rule Right = TEdge_Rule::Stay;
    TEdge_Rule Bottom = TEdge_Rule::Stay;
};

class TControl : public TComponent {
public:
    ~TControl() override;

    void SetName(const std::string &Value) override;

    bool Visible() const;
    void SetVisible(bool Value);
    bool Enabled() const;
    void SetEnabled(bool Value);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    const std::string &Hint() const { return hint_; }
    void SetHint(const std::string &Value);
    void SetShowHint(bool Value);

    // The control's own font; changes show at once.
    TFont *Font() { return &font_; }

    // The program's zoom as this control draws it: its font, when it has
    // one of its own, and its pictures.
    double Zoom() const { return zoom_; }
    void SetZoom(double Value);

    // The name and description that assistive tools read.
    void SetAccessibleName(const std::string &Value);

    // Whether the control has the keyboard focus of its window; SetFocus
    // gives it that focus.
    bool Focused() const;
    void SetFocus();

    // Where keyboard focus goes in the window's tab cycle; -1 takes no focus.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int Value) { tabOrder_ = Value; }

    // The Qt widget behind the control, for the platform layer and for tests.
    QWidget *Widget() const { return widget_; }
    // Where the controls owned by this one are placed.
    virtual QWidget *ClientWidget() const { return widget_; }

protected:
    explicit TControl(TComponent *AOwner);
    // The widget that the owner's client area should hold as parent.
    static QWidget *ParentWidgetFor(TComponent *AOwner);
    // Takes the control's widget; a widget without a parent is owned here.
    void AttachWidget(QWidget *Widget);
    // Context for signal connections: they end when the wrapper goes.
    QObject *Events() const { return events_.get(); }
    // Runs after the zoom changed, for controls that draw pictures.
    virtual void ZoomChanged() {}

private:
    void UpdateToolTip();

    QWidget *widget_ = nullptr;
    std::unique_ptr<QWidget> ownedWidget_;
    std::unique_ptr<QObject> events_;
    TFont font_;
    std::string hint_;
    bool showHint_ = false;
    int tabOrder_ = -1;
    double zoom_ = 1.0;
};
