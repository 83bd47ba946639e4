/*
 * Holds the status sentence as data: one constant table whose rows pair a condition, written in
 * the networks' language, with the text to say while it conducts. Nothing is evaluated or
 * translated here. The reader gets the rows as a span and takes them in table order, so a row's
 * place carries meaning: within a part, an earlier row that holds hides the later ones. The texts
 * are marked for translation under the context "Circuit" and stay source texts, so whoever shows
 * them has to look them up under that same context.
 */
#include "TStatusTable.h"

namespace karvelin {

namespace {

using P = TStatusPart;
using F = TStatusForm;

// Narrow conditions stand before the wide ones they overlap. With НПС fed and neither ППС nor Р
// fed, "closes:PPS" gives the turning row; with that and both moving terms false, the withdrawn
// row holds instead. The bare "fed:NPS" row takes what the fed:NPS rows above leave, and the last
// Rest row has no When, so Rest is never without a sentence. A Minus network matters even where
// PlusText is null, since UnderWay names the side in its own words. "[!PlusCommand]" picks plus
// when both commands are given. Moving a row up can silence those below it.
const TStatusRow kRows[] = {
    {.Part = P::Together, .When = "[PlusCommand] & [MinusCommand]",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "Plus and minus commanded together, plus wins. ")},

    // ---- a throw: the motors first, then НПС's circuit stage by stage ---------
    {.Part = P::Throw, .When = "fed:Dvigatel", .Minus = "Dvigatel minus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "the motors are running"), .Form = F::UnderWay},
    {.Part = P::Throw,
     .When = "fed:NPS & [PlusCommand] & [MinusCommand] & !Dvigatel minus & fed:PPS & PPS plus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit",
                                    "Plus and minus commanded together: plus wins and the point is in plus; НПС stays "
                                    "up and there is no control until one command is withdrawn."),
     .Form = F::Alone},
    {.Part = P::Throw, .When = "fed:NPS & !NPS_K1 front", .Minus = "[!PlusCommand]",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "НПС picking up"), .Form = F::UnderWay},
    // ППС's contact on its way to the side commanded; a side a fault cuts
    // off reads open once the blade is there too.
    {.Part = P::Throw,
     .When = "fed:NPS & fed:PPS & ((PPS minus & !PPS_PK2 front & "
             "(!cut:PPS_PK2 front | moving:PPS_PK2 front | PPS_PK2 back)) | "
             "(!PPS minus & !PPS_PK2 back & (!cut:PPS_PK2 back | moving:PPS_PK2 back | PPS_PK2 front)))",
     .Minus = "PPS minus", .MinusText = QT_TRANSLATE_NOOP("Circuit", "ППС turning to minus"),
     .PlusText = QT_TRANSLATE_NOOP("Circuit", "ППС turning to plus"), .Form = F::UnderWay},
    // НПС's contacts have closed ППС's circuit since the last pass.
    {.Part = P::Throw,
     .When = "fed:NPS & !fed:PPS & !fed:R & (closes:PPS | moving:NPS_K1 front | moving:NPS_K2 front)",
     .Minus = "[MinusCommand] & [!PlusCommand]", .MinusText = QT_TRANSLATE_NOOP("Circuit", "ППС turning to minus"),
     .PlusText = QT_TRANSLATE_NOOP("Circuit", "ППС turning to plus"), .Form = F::UnderWay},
    {.Part = P::Throw, .When = "fed:NPS & !fed:PPS & !fed:R", .Minus = "Dvigatel minus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit",
                                    "No control: the throw was withdrawn mid-way; НПС drops when the hold of "
                                    "500МК runs out and the point stays in minus."),
     .PlusText = QT_TRANSLATE_NOOP("Circuit",
                                   "No control: the throw was withdrawn mid-way; НПС drops when the hold of "
                                   "500МК runs out and the point stays in plus."),
     .Form = F::Alone},
    {.Part = P::Throw, .When = "fed:NPS & fed:R & moving:R_PK1 front", .Minus = "R minus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "Р turning to minus"),
     .PlusText = QT_TRANSLATE_NOOP("Circuit", "Р turning to plus"), .Form = F::UnderWay},
    {.Part = P::Throw, .When = "fed:NPS & !fed:R & closes:R", .Minus = "PPS minus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "Р picking up"), .Form = F::UnderWay},
    {.Part = P::Throw, .When = "fed:NPS & closes:Dvigatel", .Minus = "R minus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "the motors start"), .Form = F::UnderWay},
    {.Part = P::Throw, .When = "fed:NPS & fed:L_R",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control: НПС is up, yet the motors do not start; the red lamp "
                                               "is lit.")},
    {.Part = P::Throw, .When = "fed:NPS",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control: НПС is up, yet the motors do not start.")},
    // НПС's circuit has closed since the last pass: it picks up at the next,
    // unless it cannot.
    {.Part = P::Throw, .When = "closes:NPS & sound:NPS", .Minus = "[!PlusCommand]",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "НПС picking up"), .Form = F::UnderWay},
    {.Part = P::Throw, .When = "closes:NPS", .Minus = "[!PlusCommand]",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "Throw to minus commanded, yet НПС does not pick up."),
     .PlusText = QT_TRANSLATE_NOOP("Circuit", "Throw to plus commanded, yet НПС does not pick up."),
     .Form = F::SaysThenRest},

    // ---- a command that is not carried out -----------------------------------
    {.Part = P::Refusal, .When = "([PlusCommand] | [MinusCommand]) & [ThrowNeeded] & [!ThrowAllowed]",
     .Minus = "[!PlusCommand]", .MinusText = QT_TRANSLATE_NOOP("Circuit", "Throw to minus refused: %1. "),
     .PlusText = QT_TRANSLATE_NOOP("Circuit", "Throw to plus refused: %1. "), .Form = F::Refused,
     .Reasons = "ThrowAllowed"},

    // ---- no throw under way: what the lamps and the control relays show -----
    {.Part = P::Rest, .When = "fed:PK & fed:L_G", .MinusText = QT_TRANSLATE_NOOP("Circuit", "At rest in plus with control.")},
    {.Part = P::Rest, .When = "fed:MK & fed:L_Y", .MinusText = QT_TRANSLATE_NOOP("Circuit", "At rest in minus with control.")},
    {.Part = P::Rest, .When = "!chb_bdr & fed:L_R",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control: БДР out of service, the red lamp is lit.")},
    {.Part = P::Rest, .When = "!chb_bdr", .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control: БДР out of service.")},
    {.Part = P::Rest,
     .When = "moving:NPS_K4 back | moving:OK_K1 front | moving:PK_K1 front | moving:MK_K1 front | "
             "moving:PK2_K2 front | moving:MK2_K1 front | (!fed:OK & sound:OK & closes:OK)",
     .Minus = "Dvigatel minus",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "The point is in minus: the control relays are picking up."),
     .PlusText = QT_TRANSLATE_NOOP("Circuit", "The point is in plus: the control relays are picking up.")},
    {.Part = P::Rest, .When = "fed:L_R", .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control: the red lamp is lit.")},
    {.Part = P::Rest, .When = "fed:L_G", .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control, yet the green lamp is lit.")},
    {.Part = P::Rest, .When = "fed:L_Y",
     .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control, yet the yellow lamp is lit.")},
    {.Part = P::Rest, .MinusText = QT_TRANSLATE_NOOP("Circuit", "No control: no lamp is lit.")},
};

}  // namespace

// The span points at the static array itself, so nothing is copied and it stays valid for the
// whole run, as do the string literals the rows point to. Its length follows from the array: a row
// added to the table needs no count changed elsewhere. The order is that of the table and must
// survive any filtering by Part, because the first row that holds wins. When, Minus, PlusText and
// Reasons can be null, and a caller has to check for that before reading them as networks or
// texts.
std::span<const TStatusRow> TStatusTable::Rows() { return kRows; }

}  // namespace karvelin
