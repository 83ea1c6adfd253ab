#include "editor/okno/okno_sily.h"


#include <cmath>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/pola_liczbowe.h"
#include "editor/okno/rysunek_obciazen.h"

namespace qd6::edytor {

namespace {

const char* const kNazwy[6] = {"PX", "PY", "PZ", "MX", "MY", "MZ"};

// The components each model type takes (type byte 1..10 of the header):
// PX PY PZ MX MY MZ.
bool SkladowaAktywna(int typModelu, int k) {
  static const bool tabela[10][6] = {
      {1, 0, 1, 0, 0, 0},  // plane truss
      {1, 1, 1, 0, 0, 0},  // space truss
      {1, 1, 0, 0, 0, 1},  // beam
      {1, 0, 1, 0, 1, 0},  // plane frame
      {0, 0, 1, 1, 1, 0},  // grillage
      {1, 1, 1, 1, 1, 1},  // space frame
      {1, 1, 0, 0, 0, 0},  // axisymmetric
      {1, 1, 0, 0, 0, 0},  // plane stress
      {0, 0, 1, 1, 1, 0},  // plate
      {1, 1, 1, 1, 1, 1},  // shell
  };
  return typModelu >= 1 && typModelu <= 10 && tabela[typModelu - 1][k];
}

// "Obc.skupione (PZ=-10) - Wybierz węzły": the non-zero components.
std::string PromptSily(const std::array<float, 6>& w) {
  std::string t;
  for (int k = 0; k < 6; ++k) {
    if (w[k] == 0) continue;
    if (!t.empty()) t += "/";
    t += std::string(kNazwy[k]) + "=" + FormatujWartosc(0, 4, 4, w[k]);
  }
  return "Obc.skupione (" + t + ") - Wybierz węzły";
}

}  // namespace

TFormSilyS::TFormSilyS(Edytor& e, const std::array<float, 6>& wzor, bool prostopadle, bool edycja)
    : Form("TFormSilyS") {
  SetCaption("Obciążenia węzłowe");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(300, 150);
  ui::Label* etykiety[6] = {&LabelPx, &LabelPy, &LabelPz, &LabelMx, &LabelMy, &LabelMz};
  ui::Edit* pola[6] = {&EditPX, &EditPY, &EditPZ, &EditMX, &EditMY, &EditMZ};
  const int typ = e.Naglowek().TypModelu;
  for (int k = 0; k < 6; ++k) {
    const int x = k < 3 ? 8 : 152, y = 10 + 28 * (k % 3);
    etykiety[k]->SetBounds(x, y + 3, 30, 16);
    etykiety[k]->SetCaption(kNazwy[k]);
    pola[k]->SetBounds(x + 34, y, 100, 21);
    pola[k]->SetText(FormatujWartosc(0, 4, 4, wzor[k]) + (k < 3 ? " kN" : " kNm"));
    pola[k]->SetEnabled(SkladowaAktywna(typ, k));
  }
  const bool kat = !edycja && (typ == 4 || typ == 5);
  CheckBoxKat.SetBounds(8, 96, 110, 17);
  CheckBoxKat.SetCaption("Prostopadle do");
  CheckBoxKat.SetVisible(kat);
  CheckBoxKat.SetChecked(kat && prostopadle);
  Label3.SetBounds(120, 97, 80, 16);
  Label3.SetCaption("do osi pręta");
  Label3.SetVisible(kat);
  CheckBoxKat.OnClick = [this](ui::Component*) { UstawProstopadle(); };
  CheckBoxOpis.SetBounds(8, 96, 90, 17);
  CheckBoxOpis.SetCaption("Z opisem");
  CheckBoxOpis.SetChecked(OpisySilWidoczne());
  if (kat) CheckBoxOpis.SetLeft(210);
  UstawProstopadle();
  SpeedButtonAnuluj.SetBounds(8, 116, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetBounds(212, 116, 80, 25);
  ButtonOK.SetCaption("Zadaj");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  SetColor(KolorTlaOkien());
}

// A field that holds no number is refused with its message and the dialog
// stays open on it; the components the model type has not read as 0.
void TFormSilyS::ButtonOKClick() {
  ui::Edit* pola[6] = {&EditPX, &EditPY, &EditPZ, &EditMX, &EditMY, &EditMZ};
  std::array<float, 6> w{};
  for (int k = 0; k < 6; ++k) {
    if (!pola[k]->Enabled()) continue;
    double v = 0;
    if (!WartoscPola(*pola[k], kNazwy[k], v)) return;
    w[k] = static_cast<float>(v);
  }
  Prostopadle = CheckBoxKat.Visible() && CheckBoxKat.Checked();
  if (Prostopadle) w[0] = 0;
  Wartosci = w;
  OpisySilWidoczne() = CheckBoxOpis.Checked();
  SetModalResult(ui::mrOk);
}

void TFormSilyS::UstawProstopadle() {
  const bool p = CheckBoxKat.Visible() && CheckBoxKat.Checked();
  LabelPx.SetVisible(!p);
  EditPX.SetVisible(!p);
  LabelPz.SetCaption(p ? "z`" : kNazwy[2]);
}

std::array<float, 6> SilaProstopadla(const std::array<float, 6>& wzor, int typModelu, double dx, double dz) {
  const double L = std::hypot(dx, dz);
  if ((typModelu != 1 && typModelu != 4) || L == 0) return wzor;
  std::array<float, 6> w = wzor;
  const double P = wzor[2];
  w[0] = static_cast<float>(-P * dz / L);
  w[2] = static_cast<float>(P * dx / L);
  return w;
}

bool ZadajSilySkupione(TFormDane& okno, Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  // The forces laid are described at their nodes ("Opis sił").
  OpisySilWidoczne() = true;
  okno.KoniecTrybuEdycji(false, false);
  std::array<float, 6> wzor{};
  {
    TFormSilyS d(e, okno.WzorSilySkupionej, okno.SilaProstopadla);
    d.SetBounds(okno.PozycjaOkna.X, okno.PozycjaOkna.Y, d.Width(), d.Height());
    if (d.ShowModal() != ui::mrOk) {
      okno.KoniecTrybuEdycji(true, true);
      return false;
    }
    wzor = d.Wartosci;
    okno.SilaProstopadla = d.Prostopadle;
  }
  okno.WzorSilySkupionej = wzor;
  bool zero = true;
  for (float v : wzor) zero = zero && v == 0;
  if (zero) {
    okno.KoniecTrybuEdycji(true, true);
    return false;
  }
  auto poloz = [&e, &okno](const std::vector<std::int32_t>& wezly, const std::array<float, 6>& w) {
    if (!KrokObciazenia(e, [&] {
          return obciazenia::PrzylozSilySkupione(e, wezly, {w[0], w[1], w[2]}, {w[3], w[4], w[5]});
        }))
      return;
    obciazenia::ZapiszSchemat(e);
    okno.PaintBoxSzkic.Invalidate();
  };
  if (okno.SilaProstopadla) {
    // A segment along the bar: the force at its first node, turned across
    // it; the template stays for the next pick.
    okno.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        PromptSily(wzor),
        [&e, wzor, poloz] {
          const auto& p = e.Edycja.PunktyWyboru;
          if (p.size() < 2 || p.front().Numer < 1 || p.front().Numer > e.LiczbaWezlow()) return;
          // Picked nodes by their coordinates, other points as picked.
          auto punkt = [&e](const TPunktWyboru& q) {
            if (q.Numer < 1 || q.Numer > e.LiczbaWezlow()) return std::array<double, 2>{q.x, q.z};
            const TWezel& w = e.WspolrzedneWezlow[q.Numer - 1];
            return std::array<double, 2>{w.x, w.z};
          };
          const auto a = punkt(p[0]), b = punkt(p[1]);
          poloz({p.front().Numer}, SilaProstopadla(wzor, e.Naglowek().TypModelu, b[0] - a[0], b[1] - a[1]));
        },
        false, true);
    return true;
  }
  okno.EdycjaGeometrii->RozpocznijWyborWezlow(PromptSily(wzor), [&e, wzor, poloz] { poloz(e.ZbiorWyboru, wzor); });
  return true;
}

}  // namespace qd6::edytor
