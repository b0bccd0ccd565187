#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Arrow keys Up and Down move the keyboard focus between these controls, in reading order,
// wrapping round; hidden and disabled ones are passed over. The group is told when one of them
// gets the focus from the keyboard (true) and when it loses it (false).
// The screen that makes a group keeps it as a member of its own, so that the group goes with the
// screen's own state, before the controls: a control that loses the focus while it is destroyed
// must not call back into a screen that is half gone.
class Pijlgroep : public QObject {
public:
    explicit Pijlgroep(const QList<QWidget*>& leden, std::function<void(QWidget*, bool)> bijFocus = {});
    ~Pijlgroep() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<QPointer<QWidget>> m_leden;
    std::function<void(QWidget*, bool)> m_bijFocus;
};
