#pragma once
#include <QList>
#include <QObject>
#include <functional>
#include <string>

class QAction;
class QWidget;

namespace karvelin {

class TAidsState;
class TForm1;
class TMainWindow;
class TMeter;
class TPointMachineView3D;
class TRealTimeDriver;
class TScheduler;
class TSelection;
class TSimulationTime;

// What a panel of the workspace, or the instructor's bench, works with in one
// session (one life of the main window's model): the model and its clock,
// the window with the sheet, the aids and the selection (both kept over
// restarts), the session's meter, the commands offered on an element, and
// the window to anchor dialogs and shortcuts to. Made by the workspace when
// a session begins and dropped after every panel of the session is gone.
class TSessionContext : public QObject {
  Q_OBJECT
 public:
  // Naming a fault the trainee has found, while an exercise is open to it:
  // `Open` says whether one is, `Name` names an element or a place of the
  // sheet ("WIRE:A-B"). Both empty where nothing is ever named.
  struct TNaming {
    std::function<bool()> Open;
    std::function<void(const std::string&)> Name;
  };

  TSessionContext(TForm1& form, TScheduler& scheduler, TRealTimeDriver& driver, TSimulationTime& time,
                  TMainWindow& window, TPointMachineView3D& pointMachine, TAidsState& aids, TSelection& selection,
                  TMeter& meter, const QList<QAction*>& elementCommands, const TNaming& naming, QWidget& top)
      : Form(form), Scheduler(scheduler), Driver(driver), Time(time), Window(window), PointMachine(pointMachine),
        Aids(aids), Selection(selection), Meter(meter), ElementCommands(elementCommands), Naming(naming), Top(top) {}

  TForm1& Form;
  TScheduler& Scheduler;
  // Brought up to the wall clock before any input, so the input lands at
  // the circuit's time now.
  TRealTimeDriver& Driver;
  TSimulationTime& Time;
  TMainWindow& Window;
  TPointMachineView3D& PointMachine;
  TAidsState& Aids;
  TSelection& Selection;
  TMeter& Meter;
  // Commands that act on the selected element, shown with its details.
  const QList<QAction*>& ElementCommands;
  const TNaming& Naming;
  QWidget& Top;

 signals:
  // The session's 3D models have been read (they come after the first frame).
  void modelsLoaded();
  // A reading taken with the meter: both leads down, by their points.
  void measured(int black, int red);
  // Whether naming is open may have changed.
  void namingChanged();
};

}  // namespace karvelin
