/*
 * Presents the running program as a station's window: clock and form are asked of the program on
 * each call, while the board keeps im_ch's bounds from construction.
 */
#include "TDeskWindow.h"

#include "TBoard.h"
#include "TElementCatalog.h"
#include "TProgram.h"
#include "Unit1.h"

namespace karvelin {

TDeskWindow::TDeskWindow(TProgram& program, TMeter& meter)
    : FProgram(program),
      FMeter(meter),
      FCatalog(std::make_unique<TElementCatalog>(program.Form1())),
      FBoard(std::make_unique<TBoard>(program.Form1(), program.Form1().im_ch->BoundsRect())) {}

TDeskWindow::~TDeskWindow() = default;

TScheduler& TDeskWindow::Scheduler() { return FProgram.Scheduler(); }
TForm1& TDeskWindow::Form() { return FProgram.Form1(); }

}  // namespace karvelin
