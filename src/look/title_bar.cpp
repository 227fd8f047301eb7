#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include "look/dialog_look.h"

namespace look {

namespace {

// Open hand while the pointer is over the title bar, closed hand while button 1 or 2 is
// down there. Every event is passed on, so the widget's own dragging still works.
class TitleBarFilter : public QObject {
  public:
    explicit TitleBarFilter(QWidget* titleBar) : QObject(titleBar), titleBar_(titleBar) {
        setObjectName(kName);
    }
    static constexpr char kName[] = "TitleBarPointer";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != titleBar_) return false;
        switch (event->type()) {
            case QEvent::Enter: {
                auto* e = static_cast<QEnterEvent*>(event);
                if (titleBar_->rect().contains(e->position().toPoint()))
                    titleBar_->setCursor(Qt::OpenHandCursor);
                break;
            }
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(event);
                // While a button is held the window is being dragged: the closed hand stays.
                if (e->buttons() == Qt::NoButton &&
                    titleBar_->rect().contains(e->position().toPoint()))
                    titleBar_->setCursor(Qt::OpenHandCursor);
                break;
            }
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
                    titleBar_->setCursor(Qt::ClosedHandCursor);
                break;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->buttons() == Qt::NoButton &&
                    titleBar_->rect().contains(e->position().toPoint()))
                    titleBar_->setCursor(Qt::OpenHandCursor);
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    QWidget* titleBar_;
};

}  // namespace

QWidget* TitleBarOf(QWidget* window) {
    if (window == nullptr) return nullptr;
    return window->findChild<QWidget*>(QStringLiteral("TitleBar"), Qt::FindDirectChildrenOnly);
}

void SubclassTitleBar(QWidget* titleBar) {
    // Real frames have their title bar drawn by the window manager: nothing to do there.
    if (titleBar == nullptr) return;
    // Once per title bar, however often it is called.
    if (titleBar->findChild<QObject*>(TitleBarFilter::kName, Qt::FindDirectChildrenOnly)) return;
    titleBar->setMouseTracking(true);
    titleBar->installEventFilter(new TitleBarFilter(titleBar));
}

}  // namespace look
