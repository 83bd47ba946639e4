/*
 * Builds the operator's controls and ties each to its model object in both directions. From model
 * to widget, a refresh lambda copies the value with the widget's signals blocked; it runs once
 * while building and is then bound in FRefresher, which is subscribed to the form's changes. From
 * widget to model, the signal handler calls BeforeInput and then the model's setter. The speed
 * controls differ: they hand a position to the session's Time object.
 */
#include "TOperatorPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "TSimulationTime.h"
#include "TRealTimeDriver.h"
#include "TSessionContext.h"
#include "Unit1.h"

namespace karvelin {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The closing stretch takes the spare width, so the widgets stay together on the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch(1);
  return row;
}

}  // namespace

TOperatorPanel::TOperatorPanel(TSessionContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FForm(context.Form) {
  setObjectName("OperatorPanel");
  auto* form = new QFormLayout(this);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->addRow(tr("Track sections"),
               Row({Box(*FForm.chb_SP, Text(FForm.chb_SP->Caption())),
                    Box(*FForm.chb_sp2, Text(FForm.chb_sp2->Caption()))}));
  // Both locking relays are captioned "З" on the sheet: the relay names tell them apart.
  form->addRow(tr("Locking relays"), Row({Box(*FForm.chb_z, QStringLiteral("З (Z1)")),
                                          Box(*FForm.chb_z2, QStringLiteral("З (z2)"))}));
  form->addRow(Text(FForm.rg_sk->Caption()), Choice(*FForm.rg_sk));

  auto* group = new QComboBox;
  group->setObjectName("op_RG_U");
  for (const std::string& item : FForm.RG_U->Items()) group->addItem(Text(item));
  auto refreshGroup = [this, group] {
    // Without the blocker, setting the index would fire currentIndexChanged and send the model's
    // own change back to it as a new input.
    const QSignalBlocker block(group);
    group->setCurrentIndex(FForm.RG_U->ItemIndex());
  };
  refreshGroup();
  FRefresher.Bind(FForm.RG_U, refreshGroup);
  connect(group, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The driver has to be synced before the model changes; the other way round, the time caught
    // up would run with the new setting.
    BeforeInput();
    FForm.RG_U->SetItemIndex(index);
  });
  form->addRow(Text(FForm.RG_U->Caption()), group);

  // The panel's button "22/24В" is the box beside its picture on the sheet.
  auto* button = new QPushButton(QStringLiteral("22/24В"));
  button->setObjectName("op_chb_VK");
  button->setCheckable(true);
  auto refreshButton = [this, button] {
    const QSignalBlocker block(button);
    button->setChecked(FForm.chb_VK->Checked());
  };
  refreshButton();
  FRefresher.Bind(FForm.chb_VK, refreshButton);
  connect(button, &QPushButton::toggled, this, [this](bool on) {
    BeforeInput();
    FForm.chb_VK->SetChecked(on);
  });
  button->setToolTip(tr("Pressed: a throw is allowed with a track section occupied"));
  form->addRow(tr("Button"), Row({button}));
  form->addRow(tr("Block"), Row({Box(*FForm.chb_bdr, QStringLiteral("БДР"))}));

  // Speed: the track bar's positions (0.2x each, 0 is the pause) and the presets.
  auto* speed = new QSlider(Qt::Horizontal);
  speed->setObjectName("op_tb_speed");
  speed->setRange(FForm.tb_speed->Min(), FForm.tb_speed->Max());
  speed->setPageStep(5);
  auto* factor = new QLabel;
  factor->setObjectName("op_speed_text");
  // Room for the widest text is kept, so the slider does not change its length as the factor
  // changes.
  factor->setMinimumWidth(factor->fontMetrics().horizontalAdvance(QStringLiteral("00.0× ")));
  auto refreshSpeed = [this, speed, factor] {
    const QSignalBlocker block(speed);
    const int p = FForm.tb_speed->Position();
    speed->setValue(p);
    // Position 0 reads as a pause instead of a factor.
    factor->setText(p == 0 ? tr("pause") : TSimulationTime::FactorText(p));
  };
  refreshSpeed();
  FRefresher.Bind(FForm.tb_speed, refreshSpeed);
  connect(speed, &QSlider::valueChanged, this, [this](int p) { FContext.Time.SetPosition(p); });
  auto* speedRow = new QHBoxLayout;
  speedRow->addWidget(speed, 1);
  speedRow->addWidget(factor);
  form->addRow(tr("Speed"), speedRow);
  auto* presets = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    const int position = TSimulationTime::Presets[i];
    auto* b = new QPushButton(TSimulationTime::FactorText(position));
    b->setObjectName(QStringLiteral("op_preset_%1").arg(i));
    b->setAutoDefault(false);
    // The position is captured by value, because the loop's variable is gone by the time of a
    // click.
    connect(b, &QPushButton::clicked, this, [this, position] { FContext.Time.SetPosition(position); });
    presets->addWidget(b);
  }
  presets->addStretch(1);
  form->addRow(QString(), presets);
  // Done last, when every control is built and bound.
  FTold = FForm.Changes().Subscribe(FRefresher);
}

// Members go in reverse order, so FTold is destroyed before the FRefresher it was subscribed with.
TOperatorPanel::~TOperatorPanel() = default;

void TOperatorPanel::BeforeInput() { FContext.Driver.Sync(); }

// The lambdas hold the model by reference, so it must outlive the panel. The box is made without a
// parent and gets one when its row joins the form layout.
QWidget* TOperatorPanel::Box(TCheckBox& model, const QString& caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QStringLiteral("op_") + QString::fromStdString(model.Name()));
  auto refresh = [&model, box] {
    const QSignalBlocker block(box);
    box->setChecked(model.Checked());
  };
  refresh();
  FRefresher.Bind(&model, refresh);
  connect(box, &QCheckBox::toggled, this, [this, &model](bool on) {
    BeforeInput();
    model.SetChecked(on);
  });
  return box;
}

QWidget* TOperatorPanel::Choice(TRadioGroup& model) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("op_") + QString::fromStdString(model.Name()));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QButtonGroup(row);
  for (std::size_t i = 0; i < model.Items().size(); ++i) {
    auto* b = new QRadioButton(QString::fromStdString(model.Items()[i]));
    b->setObjectName(row->objectName() + QStringLiteral("_%1").arg(i));
    // The button's id is the item's index, so it passes to and from the model unchanged.
    buttons->addButton(b, int(i));
    layout->addWidget(b);
  }
  layout->addStretch(1);
  auto refresh = [&model, buttons] {
    const QSignalBlocker block(buttons);
    // An index without a button gives null here, and the choice shown is left alone.
    if (QAbstractButton* b = buttons->button(model.ItemIndex())) b->setChecked(true);
  };
  refresh();
  FRefresher.Bind(&model, refresh);
  // idClicked comes from clicks and not from setChecked, so a refresh cannot be taken for the
  // operator's input.
  connect(buttons, &QButtonGroup::idClicked, this, [this, &model](int index) {
    BeforeInput();
    model.SetItemIndex(index);
  });
  return row;
}

}  // namespace karvelin
