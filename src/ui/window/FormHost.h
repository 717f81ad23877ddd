#pragma once

#include "ui/worker/RegisterWorker.h"

class QWidget;

namespace tw::ui {

class MessageBoxes;

// What the panels of the main window need from it: start an operation on the register's
// thread, change the window state, read what the window shows, and ask the operator.
class FormHost
{
public:
    virtual ~FormHost() = default;

    // Posts an operation with the shown tables it reads or changes (the grids of the others stay
    // as they are); false (and nothing happens) while another one runs.
    virtual bool runJob(RegisterWorker::Job job, TableClaims claims) = 0;
    // Changes the window state at once on screen and on the register's thread.
    virtual void edit(RegisterWorker::Edit edit) = 0;
    virtual const WindowSnapshot& shown() const = 0;
    virtual MessageBoxes& boxes() = 0;
    virtual QWidget* form() = 0;
    virtual RegisterWorker& worker() = 0;
};

} // namespace tw::ui
