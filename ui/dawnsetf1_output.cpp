// Output lines: the eight bit check boxes and the write of the whole byte.
#include "dawnsetu1.h"

#include <QCheckBox>
#include <QLabel>

#include "core/port_writer.h"

std::uint8_t TDawnsetf1::ComposeOutput() const
{
    return dawnset::ComposeOutput(Bits);
}

// Shows the byte in Label1, then writes it to the data register. It writes what it is
// given, also when the port already holds that byte.
void TDawnsetf1::WriteOutput(std::uint8_t value)
{
    Label1->setText(QString::number(value));
    port_.Out32(static_cast<std::uint16_t>(PortAddress), value);
}

// The click rule of every bit box: store the box's new state in its bit, write the byte.
void TDawnsetf1::ApplyCheckBox(const QCheckBox* box, bool& bit)
{
    bit = box->isChecked();
    WriteOutput(ComposeOutput());
}

void TDawnsetf1::CheckBox1Click() { ApplyCheckBox(CheckBox1, Bits.Bit7); }
void TDawnsetf1::CheckBox2Click() { ApplyCheckBox(CheckBox2, Bits.Bit6); }
void TDawnsetf1::CheckBox3Click() { ApplyCheckBox(CheckBox3, Bits.Bit5); }
void TDawnsetf1::CheckBox4Click() { ApplyCheckBox(CheckBox4, Bits.Bit4); }
void TDawnsetf1::CheckBox5Click() { ApplyCheckBox(CheckBox5, Bits.Bit3); }
void TDawnsetf1::CheckBox6Click() { ApplyCheckBox(CheckBox6, Bits.Bit2); }
void TDawnsetf1::CheckBox7Click() { ApplyCheckBox(CheckBox7, Bits.Bit1); }
void TDawnsetf1::CheckBox8Click() { ApplyCheckBox(CheckBox8, Bits.Bit0); }
