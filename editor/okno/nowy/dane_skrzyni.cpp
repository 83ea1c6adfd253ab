// The dialog "Obiekt prostopadłościenny" of the box generator.
#include "editor/okno/nowy/dane_skrzyni.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryDaneSkrzyni(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }
double LiczbaDaneSkrzyni(const Edytor& e, const ui::Edit& p) {
  const double v = TekstNaLiczbe(e.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}

// The fields in the order "OK" checks them: the field, its default, the
// arrows' step (also the least value) and the message of a zero.
struct PoleSkrzyni {
  ui::Edit* p;
  ui::UpDown* u;
  const char* domyslny;
  double krok;
  const char* blad;
};

}  // namespace

TFormDaneBoxa::TFormDaneBoxa(Edytor& e) : Form("TFormDaneBoxa"), e_(e) {
  SetCaption("Obiekt prostopadłościenny");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxWymiary.SetCaption(" Wymiary ");
  GroupBoxGrubosci.SetCaption(" Grubości ");
  const struct {
    ui::Label* l;
    ui::Edit* p;
    ui::UpDown* u;
    const char* opis;
  } wiersze[] = {{&LabelL, &EditL, &UpDownL, "Długość"},         {&LabelB, &EditB, &UpDownB, "Szerokość"},
                 {&LabelH, &EditH, &UpDownH, "Wysokość"},        {&LabelDno, &EditDno, &UpDownDno, "Dno"},
                 {&LabelDlugie, &EditDlugie, &UpDownDlugie, "Ściany długie"},
                 {&LabelKrotkie, &EditKrotkie, &UpDownKrotkie, "Ściany krótkie"},
                 {&LabelPokrywa, &EditPokrywa, &UpDownPokrywa, "Pokrywa"}};
  // The sizes, the lid, the thicknesses (the lid's only with the lid), the
  // mesh cell.
  std::vector<ui::Item> wymiary, grubosci;
  for (const auto& w : wiersze) {
    w.l->SetCaption(w.opis);
    std::vector<ui::Item>& g = w.l->Parent() == &GroupBoxWymiary ? wymiary : grubosci;
    g.insert(g.end(), {w.l, ui::Spin(*w.p, *w.u, 12)});
  }
  CheckBoxPokrywa.SetCaption("Z pokrywą");
  LabelOczko.SetCaption("Oczko nie większe niż: ");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ui::Describe(*this, {ui::Group(GroupBoxWymiary, ui::Grid(2, wymiary)), ui::Row{ui::Space(8, 0), &CheckBoxPokrywa},
                       ui::Group(GroupBoxGrubosci, ui::Grid(2, grubosci)), ui::Row{&LabelOczko, ui::Spin(EditOczko, UpDownOczko, 12)},
                       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});

  const struct {
    ui::Edit* p;
    ui::UpDown* u;
    double krok;
  } pola[] = {{&EditL, &UpDownL, 1},         {&EditB, &UpDownB, 1},           {&EditH, &UpDownH, 1},
              {&EditDno, &UpDownDno, 0.1},   {&EditDlugie, &UpDownDlugie, 0.1}, {&EditKrotkie, &UpDownKrotkie, 0.1},
              {&EditPokrywa, &UpDownPokrywa, 0.1}, {&EditOczko, &UpDownOczko, 0.1}};
  for (const auto& f : pola) {
    ui::Edit* p = f.p;
    p->OnKeyPress = [this, p](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        p->SetText(MetryDaneSkrzyni(e_, LiczbaDaneSkrzyni(e_, *p)));
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, false, k);
    };
    const double krok = f.krok;
    f.u->OnClick = [this, p, krok](ui::Component*, ui::UDBtnType b) {
      p->SetText(MetryDaneSkrzyni(e_, std::max(LiczbaDaneSkrzyni(e_, *p) + (b == ui::btNext ? krok : -krok), krok)));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
    };
  }
  CheckBoxPokrywa.OnClick = [this](ui::Component*) {
    Pokrywa();
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Zbiornik prostopadłościenny");
  Otworz();
}

void TFormDaneBoxa::Pokrywa() {
  const bool z = CheckBoxPokrywa.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPokrywa, &EditPokrywa, &UpDownPokrywa})
    c->SetVisible(z);
}

// The defaults, or every value of the last confirmed box; the focus to OK
// when the settings ask for it, else to the length.
void TFormDaneBoxa::Otworz() {
  const TParametrySkrzyni& r = e_.Obszary.Skrzynia;
  const bool byla = r.Oczko > 0;
  auto pisz = [byla, this](ui::Edit& p, double v, const char* domyslny) { p.SetText(byla ? MetryDaneSkrzyni(e_, v) : domyslny); };
  pisz(EditL, r.Dlugosc, "4 m");
  pisz(EditB, r.Szerokosc, "3 m");
  pisz(EditH, r.Wysokosc, "2 m");
  pisz(EditDno, r.GruboscDna, "0,2 m");
  pisz(EditDlugie, r.GruboscScianDlugich, "0,2 m");
  pisz(EditKrotkie, r.GruboscScianKrotkich, "0,2 m");
  pisz(EditOczko, r.Oczko, "0,3 m");
  EditPokrywa.SetText(byla && r.GruboscPokrywy > 0 ? MetryDaneSkrzyni(e_, r.GruboscPokrywy) : "0,2 m");
  CheckBoxPokrywa.SetChecked(byla && r.GruboscPokrywy > 0);
  Pokrywa();
  // No prompter; OK is always enabled here.
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditL);
}

void TFormDaneBoxa::ButtonOKClick() {
  const PoleSkrzyni pola[] = {{&EditOczko, &UpDownOczko, "0,3 m", 0.1, "Oczko nie może być zerowe"},
                              {&EditL, &UpDownL, "4 m", 1, "Długość nie może być zerowa"},
                              {&EditB, &UpDownB, "3 m", 1, "Szerokość nie może być zerowa"},
                              {&EditH, &UpDownH, "2 m", 1, "Wysokość nie może być zerowa"},
                              {&EditDno, &UpDownDno, "0,2 m", 0.1, "Grubość nie może być zerowa"},
                              {&EditDlugie, &UpDownDlugie, "0,2 m", 0.1, "Grubość nie może być zerowa"},
                              {&EditKrotkie, &UpDownKrotkie, "0,2 m", 0.1, "Grubość nie może być zerowa"},
                              {&EditPokrywa, &UpDownPokrywa, "0,2 m", 0.1, "Grubość nie może być zerowa"}};
  const bool zPokrywa = CheckBoxPokrywa.Checked();
  for (const PoleSkrzyni& f : pola) {
    if (f.p == &EditPokrywa && !zPokrywa) continue;
    if (LiczbaDaneSkrzyni(e_, *f.p) == 0) {
      KomunikatEdytora(e_, "BŁĄD", f.blad, "", "OK");
      f.p->SetText(f.domyslny);
      f.p->SetFocus();
      return;
    }
  }
  TParametrySkrzyni& r = e_.Obszary.Skrzynia;
  r.Oczko = LiczbaDaneSkrzyni(e_, EditOczko);
  r.Dlugosc = LiczbaDaneSkrzyni(e_, EditL);
  r.Szerokosc = LiczbaDaneSkrzyni(e_, EditB);
  r.Wysokosc = LiczbaDaneSkrzyni(e_, EditH);
  r.GruboscDna = LiczbaDaneSkrzyni(e_, EditDno);
  r.GruboscScianDlugich = LiczbaDaneSkrzyni(e_, EditDlugie);
  r.GruboscScianKrotkich = LiczbaDaneSkrzyni(e_, EditKrotkie);
  r.GruboscPokrywy = zPokrywa ? LiczbaDaneSkrzyni(e_, EditPokrywa) : 0;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaSkrzyni{"Tobrin6", "TFormDaneBoxa", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormDaneBoxa>(e); });
}};

}  // namespace

}  // namespace qd6::edytor
