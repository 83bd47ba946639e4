/*
 * Builds the window of a relay circuit from tables, then lets timers and clicks drive it. The
 * constructor lays out the controls and links relays to their contacts before it makes FCircuit,
 * which looks elements up by name. After that, Check runs a pass of FCircuit on each Timer1 tick
 * and after several of the operator's clicks. Relays report their swings back through OnStopAnim
 * and OnAnimStepPolar, whose handlers update the indicator pictures, the hold timer conder and the
 * motor's coil state. The speed bar rescales relays, timers and the circuit clock together,
 * because they have to stay in step.
 */
#include "Unit1.h"

#include <charconv>
#include <string_view>

#include "Rounding.h"
#include "TPointMachineHooks.h"
#include "TScheduler.h"

namespace karvelin {

namespace {

// The member pointer tells LoadLayout which field of the form receives the new relay, so a row is
// enough to create and register it. The contact counts kNeutral and kPolar agree with the relay's
// rows in kContacts: OK has 2 and 1, for OK_K1, OK_K2 and OK_PK1. Change both tables together.
struct RelayRow {
  const char* name;
  TRel* TForm1::*field;
  int x, y, w, h;
  std::uint8_t sizeMulti, releType, kNeutral, kPolar;
  bool hidden;
  std::uint16_t timePereletP;  // 0: the default
};

// Relays in the layout's order: place, scale, symbol kind, contact counts.
const RelayRow kRelays[] = {
    {"NPS", &TForm1::NPS, 587, -94, 48, 32, 40, 0, 4, 0, false, 0},
    {"PPS", &TForm1::PPS, 698, -107, 47, 31, 39, 3, 0, 4, false, 0},
    {"R", &TForm1::R, 842, 396, 32, 48, 40, 10, 0, 2, false, 0},
    {"OK", &TForm1::OK, 565, 457, 32, 48, 40, 12, 2, 1, false, 0},
    {"Z1", &TForm1::Z1, 280, -319, 43, 29, 36, 0, 1, 0, true, 0},
    {"z2", &TForm1::z2, 192, -319, 43, 29, 36, 0, 1, 0, true, 0},
    {"SP2", &TForm1::SP2, 112, -319, 43, 29, 36, 0, 1, 0, true, 0},
    {"SP", &TForm1::SP, 48, -319, 43, 29, 36, 0, 1, 0, true, 0},
    {"PU1", &TForm1::PU1, 32, -175, 48, 32, 40, 0, 1, 0, true, 0},
    {"PU2", &TForm1::PU2, 56, -127, 48, 32, 40, 0, 1, 0, true, 0},
    {"MU", &TForm1::MU, 80, -175, 48, 32, 40, 0, 1, 0, true, 0},
    {"MU2", &TForm1::MU2, 56, -151, 48, 32, 40, 0, 1, 0, true, 0},
    {"VZ", &TForm1::VZ, 211, 372, 46, 30, 38, 0, 0, 0, false, 0},
    {"PK", &TForm1::PK, 246, 493, 47, 31, 39, 0, 2, 0, false, 0},
    {"MK", &TForm1::MK, 218, 457, 47, 31, 39, 0, 2, 0, false, 0},
    {"VZ2", &TForm1::VZ2, 213, 252, 48, 32, 40, 0, 0, 0, false, 0},
    {"PK2", &TForm1::PK2, 225, 209, 48, 32, 40, 0, 2, 0, false, 0},
    {"MK2", &TForm1::MK2, 267, 182, 48, 32, 40, 0, 2, 0, false, 0},
    // The motors of the two point machines: their polar swing is the throw.
    {"Dvigatel", &TForm1::Dvigatel, 992, 377, 48, 32, 40, 0, 0, 1, true, 1500},
    {"Dvig2", &TForm1::Dvig2, 856, -135, 48, 32, 40, 0, 0, 1, true, 1500},
};

// Elements refer to each other by member pointer, not by address, because the table is constant
// while the objects exist only once a form has been built. LoadLayout reads the pointers through
// the form after the fields are filled.
struct ContactRow {
  const char* name;
  TKont* TForm1::*field;
  TRel* TForm1::*first;
  int x, y, w, h;
  TSide side;
  TTypeKontakt typeK;
  TTypeElement typeEl;
  std::uint8_t sizeMulti;
  TKont* TForm1::*next;  // the next contact of the same chain, or null
  bool hidden;
};

// Contacts, each relay's in chain order. They rest as a dropped relay with
// polarity 0 leaves them: neutral ones at 26, polar ones at -15.
const ContactRow kContacts[] = {
    {"NPS_K1", &TForm1::NPS_K1, &TForm1::NPS, 506, -186, 56, 36, sRightTop, aUp, teNeutral, 40, &TForm1::NPS_K2, false},
    {"NPS_K2", &TForm1::NPS_K2, &TForm1::NPS, 504, 59, 56, 36, sRightTop, aUp, teNeutral, 40, &TForm1::NPS_K3, false},
    {"NPS_K3", &TForm1::NPS_K3, &TForm1::NPS, 587, 313, 56, 36, sRightTop, aUsual, teNeutral, 40, &TForm1::NPS_K4, false},
    {"NPS_K4", &TForm1::NPS_K4, &TForm1::NPS, 587, 403, 56, 36, sRightTop, aUsual, teNeutral, 40, nullptr, false},
    {"PPS_PK1", &TForm1::PPS_PK1, &TForm1::PPS, 481, -93, 51, 31, sRightBottom, aUsual, tePolar, 39, &TForm1::PPS_PK2, false},
    {"PPS_PK2", &TForm1::PPS_PK2, &TForm1::PPS, 468, 301, 51, 31, sRightBottom, aUsual, tePolar, 39, &TForm1::PPS_PK3, false},
    {"PPS_PK3", &TForm1::PPS_PK3, &TForm1::PPS, 468, 391, 51, 31, sRightBottom, aUsual, tePolar, 39, &TForm1::PPS_PK4, false},
    {"PPS_PK4", &TForm1::PPS_PK4, &TForm1::PPS, 547, 544, 47, 29, sRightBottom, aUsual, tePolar, 36, nullptr, false},
    {"R_PK1", &TForm1::R_PK1, &TForm1::R, 842, 248, 48, 30, sLeftTop, aUsual, tePolar, 37, &TForm1::R_PK2, false},
    {"R_PK2", &TForm1::R_PK2, &TForm1::R, 843, 306, 48, 30, sLeftTop, aUsual, tePolar, 37, nullptr, false},
    {"OK_K1", &TForm1::OK_K1, &TForm1::OK, 463, 570, 56, 36, sLeftTop, aUp, teNeutral, 40, &TForm1::OK_K2, false},
    {"OK_K2", &TForm1::OK_K2, &TForm1::OK, 463, 210, 56, 36, sLeftTop, aUsual, teNeutral, 40, nullptr, false},
    {"OK_PK1", &TForm1::OK_PK1, &TForm1::OK, 547, 574, 48, 30, sRightBottom, aUsual, tePolar, 37, nullptr, false},
    {"Z1_K1", &TForm1::Z1_K1, &TForm1::Z1, 273, -283, 50, 32, sRightTop, aUp, teNeutral, 36, nullptr, false},
    {"z2_K1", &TForm1::z2_K1, &TForm1::z2, 188, -284, 50, 32, sRightTop, aUp, teNeutral, 36, nullptr, false},
    {"SP2_K1", &TForm1::SP2_K1, &TForm1::SP2, 108, -283, 50, 32, sRightTop, aUp, teNeutral, 36, nullptr, false},
    {"SP_K1", &TForm1::SP_K1, &TForm1::SP, 50, -282, 50, 32, sRightTop, aUp, teNeutral, 36, nullptr, false},
    {"PU1_K1", &TForm1::PU1_K1, &TForm1::PU1, 286, -168, 56, 36, sLeftTop, aUp, teNeutral, 40, nullptr, false},
    {"PU2_K1", &TForm1::PU2_K1, &TForm1::PU2, 287, -114, 56, 36, sLeftTop, aUp, teNeutral, 40, nullptr, false},
    {"MU_K1", &TForm1::MU_K1, &TForm1::MU, 283, -60, 56, 36, sLeftTop, aUp, teNeutral, 40, nullptr, false},
    {"MU2_K1", &TForm1::MU2_K1, &TForm1::MU2, 254, 19, 56, 36, sLeftTop, aUp, teNeutral, 40, nullptr, false},
    {"PK_K1", &TForm1::PK_K1, &TForm1::PK, 255, 551, 55, 35, sLeftTop, aUsual, teNeutral, 39, &TForm1::PK_K2, false},
    {"PK_K2", &TForm1::PK_K2, &TForm1::PK, 263, 383, 55, 35, sLeftTop, aUp, teNeutral, 39, nullptr, false},
    {"MK_K1", &TForm1::MK_K1, &TForm1::MK, 262, 419, 55, 35, sLeftTop, aUp, teNeutral, 39, &TForm1::MK_K2, false},
    {"MK_K2", &TForm1::MK_K2, &TForm1::MK, 220, 583, 55, 35, sLeftTop, aUsual, teNeutral, 39, nullptr, false},
    {"PK2_K1", &TForm1::PK2_K1, &TForm1::PK2, 262, 264, 56, 36, sLeftTop, aUsual, teNeutral, 40, &TForm1::PK2_K2, false},
    {"PK2_K2", &TForm1::PK2_K2, &TForm1::PK2, 284, 87, 46, 30, sLeftTop, aUsual, teNeutral, 33, nullptr, false},
    {"MK2_K1", &TForm1::MK2_K1, &TForm1::MK2, 229, 124, 53, 34, sLeftTop, aUsual, teNeutral, 38, &TForm1::MK2_K2, false},
    {"MK2_K2", &TForm1::MK2_K2, &TForm1::MK2, 264, 304, 56, 36, sLeftTop, aUp, teNeutral, 40, nullptr, false},
    {"Dvigatel_PK1", &TForm1::Dvigatel_PK1, &TForm1::Dvigatel, 940, 251, 52, 32, sLeftTop, aUsual, tePolar, 40, nullptr, true},
    {"Dvig2_PK1", &TForm1::Dvig2_PK1, &TForm1::Dvig2, 940, -93, 52, 32, sLeftTop, aUsual, tePolar, 40, nullptr, true},
};

// Pictures are created in row order, which fixes how they overlap. FIndicators lists the same
// twelve by number instead, so the two orders are not interchangeable.
struct PictureRow {
  const char* name;
  TImage* TForm1::*field;
  int x, y;
};

// The motor indicator pictures, in stacking order.
const PictureRow kIndicators[] = {
    {"DV_4", &TForm1::DV_4, 1056, 314},   {"DV_5", &TForm1::DV_5, 1056, 386},
    {"DV_6", &TForm1::DV_6, 1056, 458},   {"DV_1", &TForm1::DV_1, 950, 314},
    {"DV_2", &TForm1::DV_2, 949, 386},    {"DV_3", &TForm1::DV_3, 950, 458},
    {"dv2_1", &TForm1::dv2_1, 858, -39},  {"dv2_2", &TForm1::dv2_2, 859, 33},
    {"DV2_3", &TForm1::DV2_3, 859, 105},  {"dv2_4", &TForm1::dv2_4, 964, -40},
    {"DV2_5", &TForm1::DV2_5, 965, 32},   {"DV2_6", &TForm1::DV2_6, 965, 104},
};

// The handler is a member of the form, which LoadLayout wraps in a lambda. Several rows may share
// one, in which case the handler tells the boxes apart by its sender or by reading their states.
struct CheckBoxRow {
  const char* name;
  TCheckBox* TForm1::*field;
  int x, y, w, h;
  const char* caption;
  bool white, hidden, checked;
  void (TForm1::*handler)(TComponent*);
};

// Check boxes in tab order.
const CheckBoxRow kCheckBoxes[] = {
    {"chb_SP", &TForm1::chb_SP, 48, -303, 57, 17, "8-22СП", true, false, false, &TForm1::chb_SPClick},
    {"chb_sp2", &TForm1::chb_sp2, 112, -303, 49, 17, "24СП", true, false, false, &TForm1::chb_sp2Click},
    {"chb_z", &TForm1::chb_z, 281, -303, 48, 17, "З", true, false, false, &TForm1::chb_zClick},
    {"chb_z2", &TForm1::chb_z2, 200, -303, 33, 17, "З", true, false, false, &TForm1::chb_z2Click},
    {"chb_PU1", &TForm1::chb_PU1, 48, 241, 97, 17, "PU1", false, true, false, &TForm1::chb_PU1Click},
    {"CHb_PU2", &TForm1::CHb_PU2, 48, 257, 97, 17, "PU2", false, true, false, &TForm1::chb_PU1Click},
    {"chb_Mu1", &TForm1::chb_Mu1, 48, 273, 97, 17, "MU", false, true, false, &TForm1::chb_PU1Click},
    {"CHB_MU2", &TForm1::CHB_MU2, 48, 289, 97, 17, "MU2", false, true, false, &TForm1::chb_PU1Click},
    {"sk_p", &TForm1::sk_p, 40, 25, 50, 17, "sk_p", true, true, false, &TForm1::sk_pClick},
    {"sk_m", &TForm1::sk_m, 40, 41, 50, 17, "sk_m", true, true, false, &TForm1::sk_pClick},
    {"chb_VK", &TForm1::chb_VK, 88, -247, 33, 25, "", true, false, false, &TForm1::chb_VKClick},
};

// Speed 0 leaves no interval to divide by, so the timers get this very long one, in milliseconds,
// and stay enabled. Clicks that call Check still run a pass during the pause.
constexpr double kPauseIntervals = 1000000;

}  // namespace

// The form is both owner and parent of what is made here. The name matters beyond display:
// FCircuit and chb_PU1Click find components by it. Each component is put into its loading state
// and left there; the constructor calls the form's EndLoading when the whole layout is done.
template <class T>
T* TForm1::Make(const char* name) {
  auto* c = new T(this);
  c->SetName(name);
  c->SetParent(this);
  c->BeginLoading();
  return c;
}

// The order of these steps counts. LoadLayout must come first, since the clock start reads
// tb_speed and the name lookup can find only components that already exist. Handlers such as Check
// dereference FCircuit, so no timer tick or click may reach the form until it has been made.
TForm1::TForm1(TComponent* owner, TScheduler& scheduler, TForm1Resources resources,
               TForm1Options options)
    : TForm(owner, &scheduler), FResources(std::move(resources)), FOptions(std::move(options)) {
  SetName("Form1");
  SetCaption("Karvelin");
  BeginLoading();
  LoadLayout();
  EndLoading();
  FSpeedSince = scheduler.Now();
  FClockPosition = tb_speed->Position();
  FCircuit = std::make_unique<TCircuit>([this](std::string_view name) { return FindComponent(name); });
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::LoadLayout() {
  SetBounds(236, 139, 956, 699);

  // The image lists.
  auto makeList = [this](const char* name, int w, int h, const std::vector<TMaskedImage>& images) {
    auto* l = new TImageList(this, w, h);
    l->SetName(name);
    for (const TMaskedImage& i : images) l->Add(i);
    return l;
  };
  il_Dvig = makeList("il_Dvig", 27, 39, FResources.Dvig);
  il_sk = makeList("il_sk", 86, 53, FResources.SwitchImages);
  il_sk2 = makeList("il_sk2", 30, 19, FResources.SwitchBlades);
  il_bt = makeList("il_bt", 80, 45, FResources.Button);

  // The circuit picture is the bottom layer.
  im_ch = Make<TImage>("im_ch");
  // The picture is moved up by the initial scroll, and the tables use the same shifted
  // coordinates: a negative y, such as -319 for Z1, lies above the top of the client area at the
  // start.
  im_ch->SetBounds(0, -InitialScrollY, PictureWidth, PictureHeight);
  // The picture is moved out of the resources, so FResources.CircuitPicture must not be used after
  // this.
  if (!FResources.CircuitPicture.Empty()) im_ch->SetPicture(std::move(FResources.CircuitPicture));
  im_ch->OnClick = [this](TComponent* s) { im_chClick(s); };

  // Each relay followed by its own contacts in chain order.
  auto pk = [this](TComponent* s) { PKClick(s); };
  // Creation order is stacking order, and it also fixes the order of FRelays and FContacts. The
  // inner loop scans the whole contact table for rows whose first is this relay, so NPS is
  // followed by NPS_K1 to NPS_K4 before PPS is made.
  for (const RelayRow& r : kRelays) {
    TRel* rel = Make<TRel>(r.name);
    this->*r.field = rel;
    FRelays.push_back(rel);
    rel->SetBounds(r.x, r.y, r.w, r.h);
    rel->SetVisible(!r.hidden);
    rel->SetSizeMulti(r.sizeMulti);
    rel->SetReleType(r.releType);
    rel->SetK_NeutralCount(r.kNeutral);
    rel->SetK_PolarCount(r.kPolar);
    rel->SetDelayUp(0);
    rel->SetDelayDown(0);
    // A zero in the table leaves the relay's own default in place. Only the two motors set it, to
    // 1500.
    if (r.timePereletP) rel->SetTime_perelet_P(r.timePereletP);
    rel->OnClick = pk;
    for (const ContactRow& c : kContacts) {
      if (c.first != r.field) continue;
      TKont* k = Make<TKont>(c.name);
      this->*c.field = k;
      FContacts.push_back(k);
      k->SetBounds(c.x, c.y, c.w, c.h);
      k->SetVisible(!c.hidden);
      k->SetSide(c.side);
      k->SetTypeK(c.typeK);
      k->SetSizeMulti(c.sizeMulti);
      k->SetTypeEl(c.typeEl);
      // The starting angles have to match the pictures FormCreate puts up: at -15
      // FirstMachineImage gives 0 and SecondMachineImage gives 4.
      k->SetDegrees(c.typeEl == teNeutral ? std::int8_t(NeutralTravel) : -std::int8_t(PolarTravel));
      k->SetDestroyed(false);
      k->OnClick = pk;
    }
  }
  // References between elements are resolved once everything is read.
  for (const ContactRow& c : kContacts) {
    TKont* k = this->*c.field;
    k->SetFirst(this->*c.first);
    // A next contact is a later row, so its field was still unset while the earlier one was being
    // created. Neutral and polar contacts hang on separate links, which lets one relay head two
    // chains: OK leads to OK_K1 and OK_K2 through SetNext, and to OK_PK1 through SetNext2.
    TKont* next = c.next ? this->*c.next : nullptr;
    if (c.typeEl == teNeutral)
      k->SetNext(next);
    else
      k->SetNext2(next);
  }
  // The heads of the chains are set by hand and must name the first row of each chain in
  // kContacts; a contact put in front of a chain needs its relay changed here too. VZ and VZ2 have
  // no contacts and so no head.
  NPS->SetNext(NPS_K1);
  PPS->SetNext2(PPS_PK1);
  R->SetNext2(R_PK1);
  OK->SetNext(OK_K1);
  OK->SetNext2(OK_PK1);
  Z1->SetNext(Z1_K1);
  z2->SetNext(z2_K1);
  SP2->SetNext(SP2_K1);
  SP->SetNext(SP_K1);
  PU1->SetNext(PU1_K1);
  PU2->SetNext(PU2_K1);
  MU->SetNext(MU_K1);
  MU2->SetNext(MU2_K1);
  PK->SetNext(PK_K1);
  MK->SetNext(MK_K1);
  PK2->SetNext(PK2_K1);
  MK2->SetNext(MK2_K1);
  Dvigatel->SetNext2(Dvigatel_PK1);
  Dvig2->SetNext2(Dvig2_PK1);
  NPS->OnStopAnim = [this](TComponent* s) { NPSStopAnim(s); };
  Dvigatel->OnStopAnim = [this](TComponent* s) { DvigatelStopAnim(s); };
  Dvigatel->OnAnimStepPolar = [this](TComponent* s) { DvigatelAnimStepPolar(s); };
  Dvig2->OnStopAnim = [this](TComponent* s) { Dvig2StopAnim(s); };
  Dvig2->OnAnimStepPolar = [this](TComponent* s) { Dvig2AnimStepPolar(s); };

  // Motor indicator pictures, lamps, switch and button pictures, the label.
  for (const PictureRow& p : kIndicators) {
    TImage* i = Make<TImage>(p.name);
    this->*p.field = i;
    i->SetBounds(p.x, p.y, 27, 39);
    i->OnClick = pk;
  }
  // Grouped by machine and number: the first six belong to Dvigatel, the last six to Dvig2.
  FIndicators = {DV_1, DV_2, DV_3, DV_4, DV_5, DV_6, dv2_1, dv2_2, DV2_3, dv2_4, DV2_5, DV2_6};
  auto lamp = [this](const char* name, int x, int y) {
    auto* l = Make<TGifAnimator>(name);
    l->SetBounds(x, y, 21, 20);
    l->SetFrames(FResources.LampFrames);
    return l;
  };
  L_G = lamp("L_G", 129, 82);
  L_R = lamp("L_R", 129, 119);
  L_Y = lamp("L_Y", 129, 154);
  auto picture = [this](const char* name, int x, int y, int w, int h) {
    auto* i = Make<TImage>(name);
    i->SetBounds(x, y, w, h);
    return i;
  };
  im_sk = picture("im_sk", 98, -81, 86, 53);
  im_sk_m = picture("im_sk_m", 84, 154, 30, 19);
  im_sk_p = picture("im_sk_p", 85, 83, 30, 19);
  im_bt = picture("im_bt", 23, -244, 80, 45);
  Label1 = Make<TLabel>("Label1");
  Label1->SetBounds(960, -263, 111, 24);
  Label1->SetColor(clWhite);
  Label1->Font().PixelHeight = 19;
  Label1->SetCaption("Скорость 1х");

  // Windowed controls, in tab order, over every graphic element.
  int tab = 0;
  for (const CheckBoxRow& row : kCheckBoxes) {
    TCheckBox* b = Make<TCheckBox>(row.name);
    this->*row.field = b;
    b->SetBounds(row.x, row.y, row.w, row.h);
    b->SetCaption(row.caption);
    if (row.white) b->SetColor(clWhite);
    b->SetVisible(!row.hidden);
    b->SetTabOrder(tab++);
    b->SetChecked(row.checked);
    auto h = row.handler;
    // The handler is attached after the initial state is set, so that SetChecked above cannot call
    // it while FCircuit is still null. The radio groups and the track bar below keep the same
    // order. The lambda copies h, since row is gone once the loop moves on.
    b->OnClick = [this, h](TComponent* s) { (this->*h)(s); };
  }
  rg_sk = Make<TRadioGroup>("rg_sk");
  rg_sk->SetBounds(16, 25, 137, 41);
  rg_sk->SetCaption("стр. коммутатор");
  rg_sk->SetColor(clMoneyGreen);
  rg_sk->SetFlat(true);
  rg_sk->SetColumns(3);
  rg_sk->SetItems({"+", "нет", "-"});
  rg_sk->SetItemIndex(1);
  // The counter carries on from the eleven check boxes, which took 0 to 10, so this group gets 11,
  // RG_U 12, tb_speed 13 and chb_bdr 14.
  rg_sk->SetTabOrder(tab++);
  rg_sk->OnClick = [this](TComponent* s) { rg_skClick(s); };
  RG_U = Make<TRadioGroup>("RG_U");
  RG_U->SetBounds(14, -188, 99, 104);
  RG_U->SetCaption("Упр. Реле");
  RG_U->SetColor(clMoneyGreen);
  RG_U->SetColumns(1);
  RG_U->SetItems({"нет", "22/24 ПУ1", "22/24 ПУ2", "22/24 МУ", "14 МУ"});
  RG_U->SetItemIndex(0);
  RG_U->SetTabOrder(tab++);
  RG_U->OnClick = [this](TComponent* s) { RG_UClick(s); };
  tb_speed = Make<TTrackBar>("tb_speed");
  tb_speed->SetBounds(960, -239, 231, 45);
  tb_speed->SetRange(0, 25);
  // The position counts fifths of normal speed, so 5 is speed 1 and the range of 0 to 25 runs from
  // a pause to speed 5. It has to agree with the label's first caption and with the unscaled timer
  // intervals below.
  tb_speed->SetPosition(5);
  tb_speed->SetTabOrder(tab++);
  tb_speed->OnChange = [this](TComponent* s) { tb_speedChange(s); };
  chb_bdr = Make<TCheckBox>("chb_bdr");
  chb_bdr->SetBounds(1037, 34, 12, 17);
  chb_bdr->SetColor(clWhite);
  chb_bdr->SetChecked(true);
  chb_bdr->SetTabOrder(tab++);
  GLSceneViewer1 = Make<TWinControl>("GLSceneViewer1");
  GLSceneViewer1->SetBounds(760, -319, 195, 169);

  // The window's timers.
  auto timer = [this](const char* name, std::uint32_t interval, bool enabled,
                      void (TForm1::*handler)(TComponent*)) {
    // Each timer is held disabled until its interval and handler are in place, and only then takes
    // the state asked for.
    auto* t = new TTimer(this);
    t->SetName(name);
    t->SetEnabled(false);
    t->SetInterval(interval);
    t->OnTimer = [this, handler](TComponent* s) { (this->*handler)(s); };
    t->SetEnabled(enabled);
    return t;
  };
  // These three intervals are those of speed 1. tb_speedChange repeats 100, 2500 and 53 as its
  // bases, so a change here must be made there as well.
  Timer1 = timer("Timer1", 100, true, &TForm1::Timer1Timer);
  conder = timer("conder", 2500, false, &TForm1::conderTimer);
  Timer_DV = timer("Timer_DV", 53, false, &TForm1::Timer_DVTimer);
}

void TForm1::FormCreate() {
  im_sk->PutImage(*il_sk, 0);
  im_sk_p->PutImage(*il_sk2, 0);
  im_sk_m->PutImage(*il_sk2, 1);
  im_bt->PutImage(*il_bt, 0);
  // The second machine's pictures run the opposite way, so both machines at rest at -15 show image
  // 4 here and image 0 on the next line.
  for (TImage* i : {dv2_1, dv2_2, DV2_3, dv2_4, DV2_5, DV2_6}) i->PutImage(*il_Dvig, 4);
  for (TImage* i : {DV_1, DV_2, DV_3, DV_4, DV_5, DV_6}) i->PutImage(*il_Dvig, 0);
  if (FOptions.PointMachine) {
    // A load error is reported only if ShowError is set, and it stops nothing: the form keeps the
    // hooks and goes on calling them.
    const std::string error = FOptions.PointMachine->LoadModels();
    if (!error.empty() && FOptions.ShowError) FOptions.ShowError(error);
  }
}

// ---- the circuit -----------------------------------------------------------

// One pass of the circuit: the conditions, then the start relay, the polar
// start relay, Р, the motors, the control relay, the control relays and their
// repeaters, the lamps and the shaft timer, each as its network in the
// circuit's description reads at that moment. It commands every relay it
// governs every time; it moves nothing itself.
void TForm1::Check() {
  FCircuit->Pass();
  // Listeners are told after the pass has finished, so they see the commands of the whole pass and
  // not a half-evaluated circuit.
  FPassDone.ForEach([](const std::function<void()>& told) { told(); });
}

void TForm1::Timer1Timer(TComponent*) { Check(); }

// Switching itself off makes conder a one-shot: NPSStopAnim starts it, and it ends after one
// interval, 2500 at speed 1.
void TForm1::conderTimer(TComponent*) { conder->SetEnabled(false); }

// The contact's angle tells a pickup from a drop. A dropped NPS leaves NPS_K1 at 26, which fails
// the test, so the hold starts only when the contact has swung to within 2 of zero or beyond.
void TForm1::NPSStopAnim(TComponent*) {
  // NPS has finished picking up: hold it for the swings of PPS and R, as the
  // capacitor beside it does.
  if (NPS_K1->Degrees() <= 2) conder->SetEnabled(true);
}

// ---- operator controls -----------------------------------------------------

void TForm1::TrackBoxClick(TCheckBox* box, TRel* relay) {
  // This overrides the speed the track bar gave the relay, until the bar is moved again and
  // tb_speedChange writes its own factor. No pass is run here, so the rest of the circuit follows
  // at the next Timer1 tick.
  relay->SetNeutralSpeed(10.0);
  FCircuit->CommandCoil(relay, box->Checked());
}

void TForm1::chb_SPClick(TComponent*) { TrackBoxClick(chb_SP, SP); }
void TForm1::chb_sp2Click(TComponent*) { TrackBoxClick(chb_sp2, SP2); }
void TForm1::chb_zClick(TComponent*) { TrackBoxClick(chb_z, Z1); }
void TForm1::chb_z2Click(TComponent*) { TrackBoxClick(chb_z2, z2); }

// The group commands no relay itself. It sets four hidden check boxes, and their shared handler
// chb_PU1Click does the commanding; index 0 clears all four and each other index leaves just one
// checked.
void TForm1::RG_UClick(TComponent*) {
  // The box that goes off is set before the one that comes on.
  switch (RG_U->ItemIndex()) {
    case 0:
      chb_PU1->SetChecked(false);
      CHb_PU2->SetChecked(false);
      chb_Mu1->SetChecked(false);
      CHB_MU2->SetChecked(false);
      break;
    case 1:
      CHb_PU2->SetChecked(false);
      chb_PU1->SetChecked(true);
      chb_Mu1->SetChecked(false);
      CHB_MU2->SetChecked(false);
      break;
    case 2:
      chb_PU1->SetChecked(false);
      CHb_PU2->SetChecked(true);
      chb_Mu1->SetChecked(false);
      CHB_MU2->SetChecked(false);
      break;
    case 3:
      chb_PU1->SetChecked(false);
      CHb_PU2->SetChecked(false);
      CHB_MU2->SetChecked(false);
      chb_Mu1->SetChecked(true);
      break;
    case 4:
      chb_PU1->SetChecked(false);
      CHb_PU2->SetChecked(false);
      chb_Mu1->SetChecked(false);
      CHB_MU2->SetChecked(true);
      break;
    default:
      break;
  }
}

// Serves the four hidden boxes, whose captions are therefore identifiers and not free text:
// chb_Mu1 carries "MU" to reach the relay MU. With a caption that names no relay, nothing is
// commanded and only the pass runs. That pass lets the circuit react at once, without waiting for
// Timer1.
void TForm1::chb_PU1Click(TComponent* sender) {
  auto* box = dynamic_cast<TCheckBox*>(sender);
  if (!box) return;
  // The box's caption names the relay it commands.
  if (auto* relay = FindComponentAs<TRel>(box->Caption())) FCircuit->CommandCoil(relay, box->Checked());
  Check();
}

// In both switching cases the box going off is set first. Moving from "-" to "+" clears sk_m
// before it checks sk_p, so this handler never leaves the two on together, even between its steps.
void TForm1::rg_skClick(TComponent*) {
  switch (rg_sk->ItemIndex()) {
    case 0:
      sk_m->SetChecked(false);
      sk_p->SetChecked(true);
      break;
    case 1:
      sk_m->SetChecked(false);
      sk_p->SetChecked(false);
      break;
    case 2:
      sk_p->SetChecked(false);
      sk_m->SetChecked(true);
      break;
    default:
      break;
  }
}

void TForm1::sk_pClick(TComponent*) {
  Check();
  // The two states add up to an index: 0 for neither, 1 for sk_p, 2 for sk_m and 3 for both.
  im_sk->PutImage(*il_sk, (sk_p->Checked() ? 1 : 0) + (sk_m->Checked() ? 2 : 0));
  im_sk_p->Clear();
  im_sk_m->Clear();
  im_sk_p->PutImage(*il_sk2, sk_p->Checked() ? 1 : 0);
  // The blade images are used the other way round for this side: unchecked shows 1 here but 0 for
  // sk_p, matching what FormCreate puts up first.
  im_sk_m->PutImage(*il_sk2, sk_m->Checked() ? 0 : 1);
}

void TForm1::chb_VKClick(TComponent*) {
  im_bt->Clear();
  im_bt->PutImage(*il_bt, chb_VK->Checked() ? 1 : 0);
  // Running a pass now makes the button act at once instead of at the next tick, which at slow
  // speeds may be far off.
  Check();
}

std::string TForm1::SpeedCaption(double factor, char decimalSeparator) {
  // The general format: at most 15 significant digits, no trailing zeros, no
  // separator for whole numbers. Written with a point whatever the process's
  // locale says (the program sets the user's locale, which printf would
  // follow), then given the separator we were told.
  char digits[32];
  // Fifteen digits hide the noise of binary fractions, so a factor of 0.6 is written "0.6" and 1
  // is written "1". The longest such text, with sign, point and exponent, fits easily in 32
  // characters.
  const auto written = std::to_chars(digits, digits + sizeof digits, factor, std::chars_format::general, 15);
  std::string text(digits, written.ptr);
  for (char& c : text)
    if (c == '.') c = decimalSeparator;
  return "скорость " + text + "x";
}

// The factor must not be zero; the caller handles the pause itself. At 0.6 a base of 100 gives
// 166.67 and so 167.
std::uint32_t TForm1::ScaledInterval(std::uint32_t base, double factor) {
  const long double q = static_cast<long double>(base) / static_cast<long double>(factor);
  // Narrowing to single precision first can change the result near a half. For 100 at speed 1.6
  // the stored factor is slightly above 1.6, so in extended precision the quotient falls just
  // under 62.5; as a float it is exactly 62.5, and RoundToInt's rule for halves decides.
  const float single = static_cast<float>(q);
  return std::uint32_t(RoundToInt(static_cast<long double>(single)));
}

std::int64_t TForm1::CircuitTime() const { return CircuitTimeAt(Scheduler()->Now()); }

// Elapsed milliseconds times the bar's position gives fifths of a circuit millisecond, summed
// exactly and divided only at the end. 1000 ms at position 5 and then 1000 ms at position 10 make
// 5000 + 10000 fifths, or 3000 ms. The moment asked for must not precede the last speed change,
// because the current position is applied to the whole span.
std::int64_t TForm1::CircuitTimeAt(std::int64_t virtualMs) const {
  return (FCircuitFifths + (virtualMs - FSpeedSince) * FClockPosition) / 5;
}

void TForm1::tb_speedChange(TComponent*) {
  const std::int64_t now = Scheduler()->Now();
  // The time since the last change is banked at the old position before FClockPosition takes the
  // new one. In the other order, the span already past would be counted at the new speed and the
  // circuit clock would jump.
  FCircuitFifths += (now - FSpeedSince) * FClockPosition;
  FSpeedSince = now;
  FClockPosition = tb_speed->Position();
  // Multiplying in long double and rounding once gives the double nearest to the decimal value
  // where long double is wider. In plain double arithmetic 6 * 0.2 comes out slightly above 1.2.
  const double factor = static_cast<double>(tb_speed->Position() * 0.2L);
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* relay = dynamic_cast<TRel*>(Controls(i))) {
      // This reaches every relay on the form, including those TrackBoxClick had set to 10.
      relay->SetNeutralSpeed(factor);
      relay->SetPolarSpeed(factor);
    }
  }
  Label1->SetCaption(SpeedCaption(factor, FOptions.DecimalSeparator));
  // Position 0 gives exactly zero, so the plain comparison is enough, and it keeps ScaledInterval
  // from dividing by zero.
  if (factor == 0) {
    Timer1->SetInterval(std::uint32_t(kPauseIntervals));
    conder->SetInterval(std::uint32_t(kPauseIntervals));
    Timer_DV->SetInterval(std::uint32_t(kPauseIntervals));
  } else {
    Timer1->SetInterval(ScaledInterval(100, factor));
    conder->SetInterval(ScaledInterval(2500, factor));
    Timer_DV->SetInterval(ScaledInterval(53, factor));
  }
}

// ---- selection ---------------------------------------------------------------

void TForm1::im_chClick(TComponent*) {
  // Deselects every relay and contact, touching only those that are selected. PKClick relies on
  // this to keep at most one element selected by clicking.
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* relay = dynamic_cast<TRel*>(Controls(i)); relay && relay->Selected())
      relay->SetSelected(false);
    if (auto* contact = dynamic_cast<TKont*>(Controls(i)); contact && contact->Selected())
      contact->SetSelected(false);
  }
}

// The motor indicator pictures use this handler too; being neither relay nor contact, they only
// clear the selection.
void TForm1::PKClick(TComponent* sender) {
  im_chClick(sender);
  if (auto* relay = dynamic_cast<TRel*>(sender))
    relay->SetSelected(true);
  else if (auto* contact = dynamic_cast<TKont*>(sender))
    contact->SetSelected(true);
}

void TForm1::ClickAt(TPoint p) {
  if (TControl* c = ControlAtPos(p)) c->Click();
}

// ---- point machine indicators ----------------------------------------------

int TForm1::FirstMachineImage(int angle) {
  // The bands cover the swing from -15 to 15: the two end images appear only at full travel, -14
  // to -6 gives 1, -5 to 5 gives 2 and 6 to 14 gives 3.
  if (angle <= -15) return 0;
  if (angle <= -6) return 1;
  if (angle <= 5) return 2;
  if (angle <= 14) return 3;
  return 4;
}

// The bands are symmetric, so this equals the first machine's image at the opposite angle: -15
// gives 4, 0 gives 2 and 15 gives 0.
int TForm1::SecondMachineImage(int angle) { return 4 - FirstMachineImage(angle); }

void TForm1::SetIndicators(std::initializer_list<TImage*> images, int index) {
  for (TImage* i : images) {
    i->Clear();
    i->PutImage(*il_Dvig, index);
  }
}

void TForm1::DvigatelAnimStepPolar(TComponent*) {
  FCircuit->MotorStepped(Dvigatel);
  const int image = FirstMachineImage(Dvigatel_PK1->Degrees());
  // Only one column follows the blade during a run; the other changes in DvigatelStopAnim. With
  // polarity 0 the blade goes towards -15, DV_4 to DV_6 step down to image 0, and at the end DV_1
  // to DV_3 are set to 0 as well, so both columns agree at rest.
  if (Dvigatel->Polar() == 0)
    SetIndicators({DV_4, DV_5, DV_6}, image);
  else
    SetIndicators({DV_1, DV_2, DV_3}, image);
  // The 3D view follows the first motor only, and takes the angle from the relay itself, while the
  // pictures use its contact's.
  if (FOptions.PointMachine) FOptions.PointMachine->Dvig3danim(Dvigatel->Polar(), Dvigatel->PolarAngle());
}

void TForm1::DvigatelStopAnim(TComponent*) {
  if (Dvigatel->Polar() == 0)
    SetIndicators({DV_1, DV_2, DV_3}, 0);
  else
    SetIndicators({DV_4, DV_5, DV_6}, 4);
  // The end of the run: the next pass of the evaluation reads the motor off.
  Dvigatel->SetBsost(false);
}

// Works like the first motor's step with the images reversed: with nonzero polarity dv2_4 to DV2_6
// run down to 0 as the angle rises to 15, and Dvig2StopAnim then brings the other column to 0.
void TForm1::Dvig2AnimStepPolar(TComponent*) {
  FCircuit->MotorStepped(Dvig2);
  const int image = SecondMachineImage(Dvig2_PK1->Degrees());
  if (Dvig2->Polar() != 0)
    SetIndicators({dv2_4, DV2_5, DV2_6}, image);
  else
    SetIndicators({dv2_1, dv2_2, DV2_3}, image);
}

void TForm1::Dvig2StopAnim(TComponent*) {
  // The second motor stays energised; nothing reads it, and the evaluation
  // commands both motors up before every run.
  if (Dvig2->Polar() != 0)
    SetIndicators({dv2_1, dv2_2, DV2_3}, 0);
  else
    SetIndicators({dv2_4, DV2_5, DV2_6}, 4);
}

// ---- 3D view -------------------------------------------------------------------

void TForm1::Timer_DVTimer(TComponent*) {
  // The coil state is read afresh at each tick, so the view learns of the end of a run from the
  // flag DvigatelStopAnim clears.
  if (FOptions.PointMachine) FOptions.PointMachine->TimerDVTick(Dvigatel->Bsost(), Dvigatel->Polar());
}

void TForm1::FormMouseWheel(int wheelDelta) {
  if (FOptions.PointMachine) FOptions.PointMachine->MouseWheel(wheelDelta);
}

}  // namespace karvelin
