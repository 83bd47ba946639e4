/*
 * Holds the description of the point's circuit as constant rows, each giving an element, its
 * texts, the network that feeds it and the command the pass carries out on it. Networks refer to
 * other rows by name, so renaming an element means changing each feed, Source and Partner that
 * mentions it. Control runs down the table from the conditions through the start relay, the polar
 * relays and the motors to the control relays, their repeaters and the lamps. QT_TRANSLATE_NOOP
 * leaves the literal as it is and marks it for Qt's translation tools, so a lookup must use the
 * same context, "Circuit".
 */
#include "TCircuitTable.h"

namespace karvelin {

namespace {

using K = TCircuitKind;
using C = TCircuitCommand;


// The motors' network: НПС up, ППС at rest, Р at rest on its side and the
// point machine not yet there (its auto-switch has prepared only the circuit
// towards the other side).
#define MOTOR_FEED                                                      \
  "NPS_K2 front & (PPS_PK2 front | PPS_PK2 back) & "                    \
  "L1 & L2 & ((R_PK1 front & R minus & Dvigatel plus) | (R_PK1 back & R plus & Dvigatel minus))"

// Order matters, as a feed reads what earlier rows have set. For a plus throw from minus, sk_p
// closes PlusCommand, PPS_PK1 front closes ThrowNeeded, and with ThrowAllowed the StartCondition
// raises NPS. PPS then takes polarity 0, R follows it, and the motor feed closes through R_PK1
// back, R plus and Dvigatel minus. Once the motors are set to plus that feed opens, but
// StartMotors does nothing when unfed, so this row does not stop them. NPS stays up through
// "Dvigatel running" or conder, as ThrowNeeded no longer closes. Fields left out take
// TCircuitRow's defaults: Relay, no command, null texts.
const TCircuitRow kRows[] = {
    // ---- conditions, formed at the start of the pass -------------------------
    {.Element = "MinusCommand", .Kind = K::Condition, .Role = QT_TRANSLATE_NOOP("Circuit", "minus command"),
     .On = QT_TRANSLATE_NOOP("Circuit", "a minus command is given"), .Off = QT_TRANSLATE_NOOP("Circuit", "no minus command is given"),
     .Feed = "MU_K1 front | MU2_K1 front | sk_m", .Command = C::Condition},
    {.Element = "PlusCommand", .Kind = K::Condition, .Role = QT_TRANSLATE_NOOP("Circuit", "plus command"),
     .On = QT_TRANSLATE_NOOP("Circuit", "a plus command is given"), .Off = QT_TRANSLATE_NOOP("Circuit", "no plus command is given"),
     .Feed = "PU1_K1 front | PU2_K1 front | sk_p", .Command = C::Condition},
    {.Element = "ThrowAllowed", .Kind = K::Condition, .Role = QT_TRANSLATE_NOOP("Circuit", "throw allowed"),
     .On = QT_TRANSLATE_NOOP("Circuit", "both sections free (or the button pressed) and both З up"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "a section occupied or a locking relay З down"),
     .Feed = "((SP_K1 front & SP2_K1 front) | chb_VK) & Z1_K1 front & z2_K1 front",
     .Command = C::Condition},
    {.Element = "ThrowNeeded", .Kind = K::Condition, .Role = QT_TRANSLATE_NOOP("Circuit", "throw needed"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the command is towards the side ППС is not on"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "no command towards the side ППС is not on"),
     .Feed = "([MinusCommand] & PPS_PK1 back) | ([PlusCommand] & PPS_PK1 front)",
     .Command = C::Condition},
    {.Element = "StartCondition", .Kind = K::Condition, .Role = QT_TRANSLATE_NOOP("Circuit", "start of a throw"),
     .On = QT_TRANSLATE_NOOP("Circuit", "a throw is to start"), .Off = QT_TRANSLATE_NOOP("Circuit", "no throw is to start"),
     .Feed = "[ThrowAllowed] & ([PlusCommand] | [MinusCommand]) & [ThrowNeeded]",
     .Command = C::Condition},

    // ---- the pass's commands, in order -----------------------------------------
    {.Element = "NPS", .Role = QT_TRANSLATE_NOOP("Circuit", "НПС — start relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "НПС up: a throw is starting or running"), .Off = QT_TRANSLATE_NOOP("Circuit", "НПС down: no throw under way"),
     .Feed = "[StartCondition] | Dvigatel running | conder", .Command = C::Coil},
    {.Element = "PPS", .Kind = K::PolarRelay, .Role = QT_TRANSLATE_NOOP("Circuit", "ППС — polar start relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "ППС up"), .Off = QT_TRANSLATE_NOOP("Circuit", "ППС down"),
     .Minus = QT_TRANSLATE_NOOP("Circuit", "ППС set for minus"), .Plus = QT_TRANSLATE_NOOP("Circuit", "ППС set for plus"),
     .Feed = "[ThrowAllowed] & ([PlusCommand] | [MinusCommand]) & NPS_K1 front & NPS_K2 front",
     .Command = C::PolarByCommand},
    {.Element = "R", .Kind = K::PolarRelay, .Role = QT_TRANSLATE_NOOP("Circuit", "Р — polar relay of the box ТЯ"),
     .On = QT_TRANSLATE_NOOP("Circuit", "Р up"), .Off = QT_TRANSLATE_NOOP("Circuit", "Р down"),
     .Minus = QT_TRANSLATE_NOOP("Circuit", "Р set for minus"), .Plus = QT_TRANSLATE_NOOP("Circuit", "Р set for plus"),
     .Feed = "NPS_K2 front & ((PPS_PK2 front & PPS minus) | (PPS_PK2 back & PPS plus))",
     .Command = C::FollowPolarity, .Source = "PPS"},
    {.Element = "Dvigatel", .Kind = K::Motor, .Role = QT_TRANSLATE_NOOP("Circuit", "motor of the first point machine"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the first point machine's motor is running"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "the first point machine's motor is stopped"),
     .Minus = QT_TRANSLATE_NOOP("Circuit", "the first point machine is set for minus"),
     .Plus = QT_TRANSLATE_NOOP("Circuit", "the first point machine is set for plus"),
     .Feed = MOTOR_FEED, .Command = C::StartMotors, .Source = "R", .Partner = "Dvig2"},
    {.Element = "OK", .Kind = K::PolarRelay, .Role = QT_TRANSLATE_NOOP("Circuit", "ОК — control relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "ОК up: the point machines report an end position"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "ОК down: no control of the point"),
     .Minus = QT_TRANSLATE_NOOP("Circuit", "ОК controls minus"), .Plus = QT_TRANSLATE_NOOP("Circuit", "ОК controls plus"),
     .Feed = "NPS_K4 back & Dvigatel stopped & "
             "((Dvig2_PK1 front & (R_PK1 front | R_PK1 back) & Dvigatel_PK1 front & Dvigatel minus) | "
             "(Dvig2_PK1 back & (R_PK1 front | R_PK1 back) & Dvigatel_PK1 back & Dvigatel plus)) & "
             "chb_bdr & L1 & L2",
     .Command = C::CoilAndPolarity, .Source = "Dvigatel"},
    {.Element = "PK", .Role = QT_TRANSLATE_NOOP("Circuit", "ПК — plus control relay (стр18)"),
     .On = QT_TRANSLATE_NOOP("Circuit", "ПК up: the point is controlled in plus"), .Off = QT_TRANSLATE_NOOP("Circuit", "ПК down: no plus control"),
     .Feed = "PPS_PK4 back & OK_PK1 back & OK_K1 front", .Command = C::Coil},
    {.Element = "MK", .Role = QT_TRANSLATE_NOOP("Circuit", "МК — minus control relay (стр18)"),
     .On = QT_TRANSLATE_NOOP("Circuit", "МК up: the point is controlled in minus"), .Off = QT_TRANSLATE_NOOP("Circuit", "МК down: no minus control"),
     .Feed = "PPS_PK4 front & OK_PK1 front & OK_K1 front", .Command = C::Coil},
    {.Element = "VZ", .Role = QT_TRANSLATE_NOOP("Circuit", "ВЗ — up while a control relay of стр18 is up"),
     .On = QT_TRANSLATE_NOOP("Circuit", "ВЗ up"), .Off = QT_TRANSLATE_NOOP("Circuit", "ВЗ down"),
     .Feed = "PK_K2 front | MK_K1 front", .Command = C::Coil},
    {.Element = "PK2", .Role = QT_TRANSLATE_NOOP("Circuit", "ПК — repeater of the plus control relay (стр20)"),
     .On = QT_TRANSLATE_NOOP("Circuit", "ПК of стр20 up: plus control repeated"), .Off = QT_TRANSLATE_NOOP("Circuit", "ПК of стр20 down: no plus control"),
     .Feed = "PK_K1 front", .Command = C::Coil},
    {.Element = "MK2", .Role = QT_TRANSLATE_NOOP("Circuit", "МК — repeater of the minus control relay (стр20)"),
     .On = QT_TRANSLATE_NOOP("Circuit", "МК of стр20 up: minus control repeated"), .Off = QT_TRANSLATE_NOOP("Circuit", "МК of стр20 down: no minus control"),
     .Feed = "MK_K1 front", .Command = C::Coil},
    {.Element = "VZ2", .Role = QT_TRANSLATE_NOOP("Circuit", "ВЗ — up while a control relay of стр20 is up"),
     .On = QT_TRANSLATE_NOOP("Circuit", "ВЗ of стр20 up"), .Off = QT_TRANSLATE_NOOP("Circuit", "ВЗ of стр20 down"),
     .Feed = "PK2_K1 front | MK2_K2 front", .Command = C::Coil},
    {.Element = "L_G", .Kind = K::Lamp, .Role = QT_TRANSLATE_NOOP("Circuit", "green lamp: the point in plus"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the green lamp is lit"), .Off = QT_TRANSLATE_NOOP("Circuit", "the green lamp is dark"),
     .Feed = "PK2_K2 front", .Command = C::Lamp, .Frame = 1},
    {.Element = "L_Y", .Kind = K::Lamp, .Role = QT_TRANSLATE_NOOP("Circuit", "yellow lamp: the point in minus"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the yellow lamp is lit"), .Off = QT_TRANSLATE_NOOP("Circuit", "the yellow lamp is dark"),
     .Feed = "MK2_K1 front & PK2_K2 back", .Command = C::Lamp, .Frame = 2},
    {.Element = "L_R", .Kind = K::Lamp, .Role = QT_TRANSLATE_NOOP("Circuit", "red lamp: the point without control"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the red lamp is lit"), .Off = QT_TRANSLATE_NOOP("Circuit", "the red lamp is dark"),
     .Feed = "MK2_K1 back & PK2_K2 back", .Command = C::Lamp, .Frame = 3},
    {.Element = "Timer_DV", .Kind = K::ShaftTimer, .Role = QT_TRANSLATE_NOOP("Circuit", "the shaft of the 3D view"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the shaft turns"), .Off = QT_TRANSLATE_NOOP("Circuit", "the shaft stands"),
     .Feed = "Dvigatel running", .Command = C::Enable},

    // ---- not commanded by the pass -------------------------------------------
    {.Element = "Dvig2", .Kind = K::Motor, .Role = QT_TRANSLATE_NOOP("Circuit", "motor of the second point machine"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the second point machine's motor is running"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "the second point machine's motor is stopped"),
     .Minus = QT_TRANSLATE_NOOP("Circuit", "the second point machine is set for minus"),
     .Plus = QT_TRANSLATE_NOOP("Circuit", "the second point machine is set for plus"),
     .Feed = MOTOR_FEED},
    {.Element = "SP", .Role = QT_TRANSLATE_NOOP("Circuit", "СП — track relay of section 8-22СП"),
     .On = QT_TRANSLATE_NOOP("Circuit", "section 8-22СП free"), .Off = QT_TRANSLATE_NOOP("Circuit", "section 8-22СП occupied"), .Feed = "chb_SP"},
    {.Element = "SP2", .Role = QT_TRANSLATE_NOOP("Circuit", "СП — track relay of section 24СП"),
     .On = QT_TRANSLATE_NOOP("Circuit", "section 24СП free"), .Off = QT_TRANSLATE_NOOP("Circuit", "section 24СП occupied"), .Feed = "chb_sp2"},
    {.Element = "Z1", .Role = QT_TRANSLATE_NOOP("Circuit", "З — the first locking relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the first З up: the point is not locked"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "the first З down: the point is locked"),
     .Feed = "chb_z"},
    {.Element = "z2", .Role = QT_TRANSLATE_NOOP("Circuit", "З — the second locking relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the second З up: the point is not locked"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "the second З down: the point is locked"),
     .Feed = "chb_z2"},
    {.Element = "PU1", .Role = QT_TRANSLATE_NOOP("Circuit", "ПУ1 — plus control relay «22/24 ПУ1»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "plus command from «22/24 ПУ1»"), .Off = QT_TRANSLATE_NOOP("Circuit", "no plus command from «22/24 ПУ1»"),
     .Feed = "chb_PU1"},
    {.Element = "PU2", .Role = QT_TRANSLATE_NOOP("Circuit", "ПУ2 — plus control relay «22/24 ПУ2»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "plus command from «22/24 ПУ2»"), .Off = QT_TRANSLATE_NOOP("Circuit", "no plus command from «22/24 ПУ2»"),
     .Feed = "CHb_PU2"},
    {.Element = "MU", .Role = QT_TRANSLATE_NOOP("Circuit", "МУ — minus control relay «22/24 МУ»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "minus command from «22/24 МУ»"), .Off = QT_TRANSLATE_NOOP("Circuit", "no minus command from «22/24 МУ»"),
     .Feed = "chb_Mu1"},
    {.Element = "MU2", .Role = QT_TRANSLATE_NOOP("Circuit", "МУ — minus control relay «14 МУ»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "minus command from «14 МУ»"), .Off = QT_TRANSLATE_NOOP("Circuit", "no minus command from «14 МУ»"),
     .Feed = "CHB_MU2"},

    // ---- the operator's inputs and the hold ------------------------------------
    {.Element = "sk_p", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "«+» of the switch «стр. коммутатор»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the switch «стр. коммутатор» is on «+»"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "the switch «стр. коммутатор» is not on «+»")},
    {.Element = "sk_m", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "«-» of the switch «стр. коммутатор»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the switch «стр. коммутатор» is on «-»"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "the switch «стр. коммутатор» is not on «-»")},
    {.Element = "chb_VK", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "the button «22/24В»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the button «22/24В» is pressed"), .Off = QT_TRANSLATE_NOOP("Circuit", "the button «22/24В» is not pressed")},
    {.Element = "chb_bdr", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "БДР — resistor-diode block"),
     .On = QT_TRANSLATE_NOOP("Circuit", "БДР in service"), .Off = QT_TRANSLATE_NOOP("Circuit", "БДР out of service")},
    {.Element = "chb_SP", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "the box «8-22СП»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the box «8-22СП» is checked"), .Off = QT_TRANSLATE_NOOP("Circuit", "the box «8-22СП» is not checked")},
    {.Element = "chb_sp2", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "the box «24СП»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the box «24СП» is checked"), .Off = QT_TRANSLATE_NOOP("Circuit", "the box «24СП» is not checked")},
    {.Element = "chb_z", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "the box «З» of the first locking relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the box «З» is checked"), .Off = QT_TRANSLATE_NOOP("Circuit", "the box «З» is not checked")},
    {.Element = "chb_z2", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "the box «З» of the second locking relay"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the box «З» is checked"), .Off = QT_TRANSLATE_NOOP("Circuit", "the box «З» is not checked")},
    {.Element = "chb_PU1", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "«22/24 ПУ1» of «Упр. Реле»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "«22/24 ПУ1» is picked in «Упр. Реле»"), .Off = QT_TRANSLATE_NOOP("Circuit", "«22/24 ПУ1» is not picked in «Упр. Реле»")},
    {.Element = "CHb_PU2", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "«22/24 ПУ2» of «Упр. Реле»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "«22/24 ПУ2» is picked in «Упр. Реле»"), .Off = QT_TRANSLATE_NOOP("Circuit", "«22/24 ПУ2» is not picked in «Упр. Реле»")},
    {.Element = "chb_Mu1", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "«22/24 МУ» of «Упр. Реле»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "«22/24 МУ» is picked in «Упр. Реле»"), .Off = QT_TRANSLATE_NOOP("Circuit", "«22/24 МУ» is not picked in «Упр. Реле»")},
    {.Element = "CHB_MU2", .Kind = K::Input, .Role = QT_TRANSLATE_NOOP("Circuit", "«14 МУ» of «Упр. Реле»"),
     .On = QT_TRANSLATE_NOOP("Circuit", "«14 МУ» is picked in «Упр. Реле»"), .Off = QT_TRANSLATE_NOOP("Circuit", "«14 МУ» is not picked in «Упр. Реле»")},
    {.Element = "L1", .Kind = K::LineWire, .Role = QT_TRANSLATE_NOOP("Circuit", "Л1 — line wire to the point machines"),
     .On = QT_TRANSLATE_NOOP("Circuit", "current passes the line wire Л1"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "no current through the line wire Л1")},
    {.Element = "L2", .Kind = K::LineWire, .Role = QT_TRANSLATE_NOOP("Circuit", "Л2 — line wire to the point machines"),
     .On = QT_TRANSLATE_NOOP("Circuit", "current passes the line wire Л2"),
     .Off = QT_TRANSLATE_NOOP("Circuit", "no current through the line wire Л2")},
    {.Element = "conder", .Kind = K::Hold, .Role = QT_TRANSLATE_NOOP("Circuit", "500МК — the capacitor that holds НПС"),
     .On = QT_TRANSLATE_NOOP("Circuit", "the capacitor 500МК holds НПС"), .Off = QT_TRANSLATE_NOOP("Circuit", "the hold of НПС is over")},
};

#undef MOTOR_FEED

}  // namespace

// The span covers a static array, so it and the pointers into it stay good for the whole run. The
// lamp rows depend on each other: they read only MK2_K1 and PK2_K2, and while each of these
// contacts closes one side, just one lamp is fed. PK2 up gives green whatever MK2 is, MK2 up with
// PK2 down gives yellow, and both down give red.
std::span<const TCircuitRow> TCircuitTable::Rows() { return kRows; }

}  // namespace karvelin
