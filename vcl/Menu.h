// Main menu and its items. An item with sub-items opens a menu; an item
// without runs OnClick when chosen or when its shortcut is pressed, while it
// is enabled. An item captioned "-" is a separator.
#pragma once

#include "vcl/Classes.h"
#include "vcl/ShortCut.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;

    std::string Caption() const;
    // An '&' marks the access letter.
    void SetCaption(const std::string &Value);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut Value);
    bool Enabled() const;
    void SetEnabled(bool Value);
    void SetName(const std::string &Value) override;

    void Add(TMenuItem *Item);

    QAction *Action() const { return action_.get(); }

    TNotifyEvent OnClick;

private:
    std::unique_ptr<QAction> action_;
    std::unique_ptr<QMenu> menu_;
    std::vector<TMenuItem *> items_;
    TShortCut shortCut_ = 0;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent *AOwner);
    ~TMainMenu() override;

    // The items on the menu bar, left to right.
    void Add(TMenuItem *Item);

    // Used by the form that shows this menu.
    void AttachTo(QMenuBar *Bar);

private:
    std::vector<TMenuItem *> items_;
    QMenuBar *bar_ = nullptr;
};
