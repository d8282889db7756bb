#include "vcl/TabControl.h"

#include "vcl/Dispatch.h"

#include <QAction>
#include <QKeySequence>
#include <QTabBar>

namespace {

QTabBar *Bar(QWidget *widget) {
    return static_cast<QTabBar *>(widget);
}

} // namespace

TTabControl::TTabControl(TComponent *AOwner) : TControl(AOwner) {
    auto *bar = new QTabBar(ParentWidgetFor(AOwner));
    bar->setDrawBase(true);
    bar->setExpanding(false);
    // A row of tabs wider than its window first shortens their captions, so
    // that every tab stays in view; only a row that cannot shrink so far
    // scrolls its tabs.
    bar->setUsesScrollButtons(true);
    bar->setElideMode(Qt::ElideRight);
    AttachWidget(bar);
    // The whole window takes Ctrl+Tab for the next page and Ctrl+Shift+Tab
    // for the one before, wrapping round, as tabbed windows do.
    const auto step = [this](int By) {
        const int count = TabCount();
        if (count > 0) {
            SetTabIndex((TabIndex() + By + count) % count);
        }
    };
    auto *next = new QAction(bar);
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    next->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(next, &QAction::triggered, Events(),
                     [step] { DispatchCall([&] { step(1); }); });
    auto *before = new QAction(bar);
    // X reports Shift+Tab as Backtab or as Tab with Shift, as its keymap has it.
    before->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    before->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(before, &QAction::triggered, Events(),
                     [step] { DispatchCall([&] { step(-1); }); });
    bar->addAction(next);
    bar->addAction(before);
    // Qt reports a choice by click and by keyboard, and one by the program.
    QObject::connect(bar, &QTabBar::currentChanged, Events(),
                     [this](int) { Dispatch(OnChange, this); });
}

void TTabControl::AddTab(const std::string &Caption) {
    QTabBar *bar = Bar(Widget());
    const int index = bar->addTab(QString::fromStdString(Caption));
    // Accessible names of tabs are their texts already; the tool tip says
    // the same for a tab cut short by a narrow window.
    bar->setTabToolTip(index, QString::fromStdString(Caption));
}

int TTabControl::TabCount() const {
    return Bar(Widget())->count();
}

std::string TTabControl::TabCaption(int Index) const {
    return Bar(Widget())->tabText(Index).toStdString();
}

int TTabControl::TabIndex() const {
    return Bar(Widget())->currentIndex();
}

void TTabControl::SetTabIndex(int Value) {
    if (Value >= 0 && Value < TabCount()) {
        Bar(Widget())->setCurrentIndex(Value);
    }
}
