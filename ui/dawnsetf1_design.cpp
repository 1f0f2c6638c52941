// The window's design: its controls, their places in the client area, the handlers they
// lead to and the keyboard order.
#include "dawnsetu1.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "core/port_writer.h"
#include "core/wall_clock.h"
#include "dawnset_texts.h"
#include "design_font.h"
#include "message_boxes.h"

namespace {

constexpr int OuterLeft = 569;
constexpr int OuterTop = 188;
constexpr int OuterWidth = 401;
constexpr int OuterHeight = 443;

template <typename Control>
Control* Make(QWidget* parent, const char* name)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = Make<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = Make<QPushButton>(parent, name);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = Make<QCheckBox>(parent, name);
    box->setText(caption);
    return box;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name)
{
    auto* edit = Make<QLineEdit>(parent, name);
    edit->setText(QLatin1String(name));
    return edit;
}

QFrame* MakePanel(QWidget* parent, const char* name)
{
    auto* panel = Make<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setFocusPolicy(Qt::NoFocus);
    return panel;
}

QLabel* MakeWarning(QWidget* parent, const char* name, const QString& text, const QColor& textColour)
{
    auto* label = MakeLabel(parent, name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255)); // aqua
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    label->hide();
    return label;
}

} // namespace

TDawnsetf1::TDawnsetf1(dawnset::PortWriter& port, const dawnset::WallClock& clock, QString programFilePath,
                       MessageBoxes& messages, QWidget* parent)
    : QWidget(parent)
    , port_(port)
    , clock_(clock)
    , messages_(messages)
    , programFilePath_(std::move(programFilePath))
{
    createControls();
    placeControls();
    setTabOrder();
    connectHandlers();
    FormCreate();
}

TDawnsetf1::~TDawnsetf1() = default;

void TDawnsetf1::createControls()
{
    setObjectName(QStringLiteral("Dawnsetf1"));
    setWindowTitle(QStringLiteral("Dawnsetf1"));
    setWindowIcon(QIcon(QStringLiteral(":/dawnset/dawnset.xpm")));
    setFont(DesignFont(11));

    // The save button is created first and the warning panel right after it, so it is the
    // back-most control and the panel stands directly in front of it.
    buSaveChange = MakeButton(this, "buSaveChange", QStringLiteral("Click to save settings"));
    buSaveChange->hide();
    paInValidWarnings = MakePanel(this, "paInValidWarnings");
    paInValidWarnings->hide();
    laTxtCurtainTimeError = MakeWarning(paInValidWarnings, "laTxtCurtainTimeError", texts::CurtainOrderWarning,
                                        QColor(255, 0, 0));
    laTxtLightTimeError = MakeWarning(paInValidWarnings, "laTxtLightTimeError", texts::LightOrderWarning,
                                      QColor(255, 0, 255));

    Panel1 = MakePanel(this, "Panel1");
    CheckBox1 = MakeCheckBox(Panel1, "CheckBox1", QString());
    CheckBox2 = MakeCheckBox(Panel1, "CheckBox2", QStringLiteral("CheckBox2"));
    CheckBox3 = MakeCheckBox(Panel1, "CheckBox3", QStringLiteral("CheckBox3"));
    CheckBox4 = MakeCheckBox(Panel1, "CheckBox4", QStringLiteral("CheckBox4"));
    CheckBox5 = MakeCheckBox(Panel1, "CheckBox5", QStringLiteral("CheckBox5"));
    CheckBox6 = MakeCheckBox(Panel1, "CheckBox6", QStringLiteral("CheckBox6"));
    CheckBox7 = MakeCheckBox(Panel1, "CheckBox7", QStringLiteral("CheckBox7"));
    CheckBox8 = MakeCheckBox(Panel1, "CheckBox8", QStringLiteral("CheckBox8"));
    // The light and the curtain motor lines change only from code.
    CheckBox5->setEnabled(false);
    CheckBox7->setEnabled(false);
    CheckBox8->setEnabled(false);

    buOpen = MakeButton(this, "buOpen", texts::OpenCaption);
    buClose = MakeButton(this, "buClose", texts::CloseCaption);
    buLightOn = MakeButton(this, "buLightOn", QStringLiteral("LightOn (&N)"));
    buLightOff = MakeButton(this, "buLightOff", QStringLiteral("LightOff (&F)"));
    buDoc = MakeButton(this, "buDoc", QStringLiteral("&Docu"));
    buQuit = MakeButton(this, "buQuit", QStringLiteral("&Quit"));
    eLightOn = MakeEdit(this, "eLightOn");
    eLightOff = MakeEdit(this, "eLightOff");
    eCurtainClose = MakeEdit(this, "eCurtainClose");
    eCurtainOpen = MakeEdit(this, "eCurtainOpen");
    buReadMe = MakeButton(this, "buReadMe", QStringLiteral("Read Me"));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(DesignFont(16));
    laTxtCurTime = MakeLabel(this, "laTxtCurTime", QStringLiteral("Time is:"));
    laCurTime = MakeLabel(this, "laCurTime", QStringLiteral("laCurTime"));
    laCurTime->setAlignment(Qt::AlignRight | Qt::AlignTop);
    laStateCurtains = MakeLabel(this, "laStateCurtains", QStringLiteral("laStateCurtains"));
    laStateLight = MakeLabel(this, "laStateLight", QStringLiteral("laStateLight"));
    laOverrideStateNcopyright
        = MakeLabel(this, "laOverrideStateNcopyright", QStringLiteral("laOverrideStateNcopyright"));
    laWillRevert = MakeLabel(this, "laWillRevert", QStringLiteral("laWillRevert"));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Light On"));
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Open Curtains"));
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Light Off"));
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Close Curtains"));

    TimerWaitForExecute = new QTimer(this);
    TimerWaitForExecute->setObjectName(QStringLiteral("TimerWaitForExecute"));
    TimerWaitForExecute->setInterval(4000);
    TimerSeeIfTimeForChange = new QTimer(this);
    TimerSeeIfTimeForChange->setObjectName(QStringLiteral("TimerSeeIfTimeForChange"));
    TimerSeeIfTimeForChange->setInterval(1200);
    // Both timers run from the window's creation, as designed.
    TimerWaitForExecute->start();
    TimerSeeIfTimeForChange->start();
}

void TDawnsetf1::placeControls()
{
    // Places are in the client area (or in the panel that holds the control).
    Panel1->setGeometry(8, 56, 361, 33);
    const int boxLefts[] = { 24, 67, 111, 154, 198, 241, 285, 328 };
    QCheckBox* const boxes[] = { CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                                 CheckBox5, CheckBox6, CheckBox7, CheckBox8 };
    for (int i = 0; i < 8; ++i)
        boxes[i]->setGeometry(boxLefts[i], 8, 17, 17);

    buOpen->setGeometry(128, 144, 121, 41);
    buClose->setGeometry(264, 144, 105, 41);
    buLightOn->setGeometry(128, 192, 121, 41);
    buLightOff->setGeometry(264, 192, 105, 41);
    buDoc->setGeometry(40, 192, 65, 17);
    buQuit->setGeometry(40, 216, 65, 17);
    eLightOn->setGeometry(88, 332, 57, 21);
    eLightOff->setGeometry(88, 364, 57, 21);
    eCurtainClose->setGeometry(272, 364, 57, 21);
    eCurtainOpen->setGeometry(272, 332, 57, 21);
    buSaveChange->setGeometry(48, 104, 305, 25);
    paInValidWarnings->setGeometry(8, 96, 361, 49);
    laTxtCurtainTimeError->setGeometry(0, 0, 377, 20);
    laTxtLightTimeError->setGeometry(0, 29, 377, 20);
    buReadMe->setGeometry(136, 16, 145, 25);
    Label1->setGeometry(48, 152, 48, 20);

    // Labels that size themselves to their text.
    laTxtCurTime->move(272, 240);
    laStateCurtains->move(88, 248);
    laStateLight->move(88, 264);
    laOverrideStateNcopyright->move(88, 288);
    laWillRevert->move(88, 304);
    Label2->move(32, 336);
    Label5->move(184, 336);
    Label3->move(32, 368);
    Label4->move(184, 368);
    for (QLabel* label : { laTxtCurTime, laCurTime, laStateCurtains, laStateLight, laOverrideStateNcopyright,
                           laWillRevert, Label2, Label5, Label3, Label4 })
        SetCaption(label, label->text());

    // The outer frame is 401 x 443 at 569, 188; the client size is corrected once the
    // window manager's real frame is known (fitOuterFrame).
    resize(OuterWidth - 8, OuterHeight - 27);
    move(OuterLeft, OuterTop);
}

void TDawnsetf1::setTabOrder()
{
    QWidget* const order[] = { CheckBox1,     CheckBox2,   CheckBox3,  CheckBox4,   CheckBox5,    CheckBox6,
                               CheckBox7,     CheckBox8,   buOpen,     buClose,     buLightOn,    buLightOff,
                               buDoc,         buQuit,      eLightOn,   eLightOff,   eCurtainClose, eCurtainOpen,
                               buSaveChange,  buReadMe };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The first control that can take the focus has it when the window is first activated.
    CheckBox1->setFocus(Qt::OtherFocusReason);
}

void TDawnsetf1::connectHandlers()
{
    connect(CheckBox1, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox5Click);
    connect(CheckBox6, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox6Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox7Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TDawnsetf1::CheckBox8Click);

    connect(buOpen, &QPushButton::clicked, this, &TDawnsetf1::buOpenClick);
    connect(buClose, &QPushButton::clicked, this, &TDawnsetf1::buCloseClick);
    connect(buLightOn, &QPushButton::clicked, this, &TDawnsetf1::buLightOnClick);
    connect(buLightOff, &QPushButton::clicked, this, &TDawnsetf1::buLightOffClick);
    connect(buDoc, &QPushButton::clicked, this, &TDawnsetf1::buDocuClick);
    connect(buQuit, &QPushButton::clicked, this, &TDawnsetf1::buQuitClick);
    connect(buReadMe, &QPushButton::clicked, this, &TDawnsetf1::buReadMeClick);
    connect(buSaveChange, &QPushButton::clicked, this, &TDawnsetf1::buSaveChangeClick);

    for (QLineEdit* box : { eLightOn, eLightOff, eCurtainClose, eCurtainOpen })
        connect(box, &QLineEdit::textChanged, this, [this, box] { eTimeChange(box); });

    connect(TimerWaitForExecute, &QTimer::timeout, this, &TDawnsetf1::TimerWaitForExecuteTimer);
    connect(TimerSeeIfTimeForChange, &QTimer::timeout, this, &TDawnsetf1::TimerSeeIfTimeForChangeTimer);

    connect(qApp, &QGuiApplication::commitDataRequest, this, &TDawnsetf1::commitDataRequest);
}

void TDawnsetf1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!outerFrameFitted_) {
        outerFrameFitted_ = true;
        QTimer::singleShot(0, this, &TDawnsetf1::fitOuterFrame);
    }
}

// Once the window manager has framed the window, size the client area so that the outer
// frame is exactly 401 x 443 and put that frame's corner at 569, 188. The frame is known
// only some time after the window is mapped, so look for it a few times; without a window
// manager there is none, and the client area is the whole window.
void TDawnsetf1::fitOuterFrame()
{
    QWindow* window = windowHandle();
    if (window == nullptr)
        return;
    const QMargins frame = window->frameMargins();
    if (frame.isNull() && ++frameChecks_ < 40) {
        QTimer::singleShot(50, this, &TDawnsetf1::fitOuterFrame);
        return;
    }
    resize(OuterWidth - frame.left() - frame.right(), OuterHeight - frame.top() - frame.bottom());
    move(OuterLeft, OuterTop);
}

void TDawnsetf1::SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
    // laCurTime is right-aligned: it keeps its right edge at 359 and grows to the left.
    if (label == laCurTime)
        label->move(359 - label->width(), 240);
}

void TDawnsetf1::SwitchTimerOn(QTimer* timer)
{
    // Switching on a timer that is already on does not restart its period.
    if (!timer->isActive())
        timer->start();
}

void TDawnsetf1::SetCheckedState(QCheckBox* box, bool checked)
{
    // A change of state runs the box's click rule at once (toggled); the same state runs nothing.
    box->setChecked(checked);
}
