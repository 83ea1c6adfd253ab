#include "results/dialogi/wykluczenia.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/atrybuty.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/rejestr_formularzy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {
constexpr int SzerokoscKolumny = 44;
}

TFormWarunek::TFormWarunek(Wyniki& w) : Form("TFormWarunek"), w_(w) {
  SetCaption("Tabela wykluczeń");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelWarianty.SetCaption("Warianty");
  LabelWarianty.SetBounds(8, 4, 60, 13);
  ListBoxWarianty.SetBounds(8, 20, 120, 120);
  ButtonNowaGrupa.SetCaption("Nowa grupa");
  ButtonNowaGrupa.SetHint("Utworzenie nowej grupy wykluczeń wzajemnych");
  ButtonPoradaGrup.SetCaption("?");
  PanelPrzyciski.BevelOuter = ui::bvNone;
  ButtonPorada.SetCaption("?");
  ButtonPorada.SetHint("Porada");
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetHint("Zamykanie okna bez zmiany ustaleń");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapisanie ustaleń");
  ButtonPorada.SetBounds(4, 4, 25, 25);
  ButtonAnuluj.SetBounds(4, 34, 60, 25);
  ButtonOK.SetBounds(4, 64, 60, 25);
  PanelPrzyciski.SetBounds(0, 0, 68, 94);
  for (int k = 1; k <= LiczbaKolumnWykluczen; ++k) {
    const std::string nr = std::to_string(k);
    auto& l = LabelGrupa[k - 1];
    l = std::make_unique<ui::Label>(this, "LabelGrupa" + nr);
    l->SetCaption(k < 10 ? "Grupa " + nr : "Grupa" + nr);
    auto& c = CheckListBoxGrupa[k - 1];
    c = std::make_unique<ui::CheckListBox>(this, "CheckListBoxGrupa" + nr);
    auto& b = ButtonLista[k - 1];
    b = std::make_unique<ui::Button>(this, "ButtonLista" + nr);
    b->SetCaption("Lista");
    b->SetHint("Lista wariantów");
    // The fixed places of the form; columns 1 to 5 are laid out on display.
    const int x = 136 + (k - 1) * (SzerokoscKolumny + 4);
    l->SetBounds(x, 4, SzerokoscKolumny, 13);
    c->SetBounds(x, 20, SzerokoscKolumny, 120);
    b->SetBounds(x, 144, SzerokoscKolumny, 25);
    l->SetVisible(false);
    c->SetVisible(false);
    b->SetVisible(false);
    b->SetEnabled(false);
    c->OnClickCheck = [this, k](ui::Component*) { KlikniecieKolumny(k); };
    c->OnKeyDown = [this, k](ui::Component*, ui::Word& klawisz, ui::ShiftState s) { KlawiszKolumny(k, klawisz, s); };
    c->OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { w_.Dialogi.ZaznaczanieZakresu = false; };
    c->OnKeyPress = [this](ui::Component*, ui::KeyChar& klawisz) {
      if (klawisz == '?') PokazOpisHasla(w_.Sufler, 2, "Wybór z listy");
    };
    b->OnClick = [this, k](ui::Component*) { ButtonListaClick(k); };
  }
  OnShow = [this](ui::Component*) { FormShow(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonNowaGrupa.OnClick = [this](ui::Component*) { ButtonNowaGrupaClick(); };
  ButtonPorada.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Tabele wykluczeń"); };
  ButtonPoradaGrup.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wybór z listy"); };
}

void TFormWarunek::FormShow() { Wyswietl(); }

void TFormWarunek::Wyswietl() {
  Wyniki& w = w_;
  OtoczenieDialogow& o = w.Dialogi;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Tabele wykluczeń");
  if (w.SchematyWariantow.empty()) CzytajSchematyWariantow(w);
  const int G = NajwyzszaGrupa(w);
  const int C = !w.WariantyEdytowane.empty() || o.NowaGrupaOferowana ? G + 1 : G;
  for (int k = 1; k <= std::min(C, LiczbaKolumnWykluczen); ++k) {
    LabelGrupa[k - 1]->SetVisible(true);
    CheckListBoxGrupa[k - 1]->SetVisible(true);
    ButtonLista[k - 1]->SetVisible(true);
  }
  ListBoxWarianty.Items().Clear();
  for (auto& c : CheckListBoxGrupa) c->Items().Clear();
  const int N = static_cast<int>(w.SchematyWariantow.size());
  int szerokosc = 0;
  for (int n = 1; n <= N; ++n) {
    const std::string linia = std::to_string(n) + "." + w.SchematyWariantow[n - 1].Nazwa.Tekst();
    ListBoxWarianty.Items().Add(linia);
    szerokosc = std::max(szerokosc, Canvas().TextWidth(linia));
  }
  const int h = Canvas().TextHeight("A");
  int wysokosc = N * (h + 4) + 8;
  if (N > 8 && wysokosc > o.WysokoscSzkicu - 100) {
    wysokosc = std::max(h + 12, o.WysokoscSzkicu - 100);
    SetTop(40);
  }
  ListBoxWarianty.SetBounds(8, 20, szerokosc + 56, wysokosc);
  for (auto& c : CheckListBoxGrupa)
    for (int n = 1; n <= N; ++n) c->Items().Add(std::to_string(n));
  for (int n = 1; n <= N; ++n)
    for (std::uint8_t s : w.SchematyWariantow[n - 1].GrupyWykluczen)
      if (s >= 1 && s <= LiczbaKolumnWykluczen) CheckListBoxGrupa[s - 1]->SetChecked(n - 1, true);

  // Layout: "Nowa grupa" under the list, columns 1 to 5 beside it, then the
  // separator and the button panel.
  const int dol = ListBoxWarianty.Top() + ListBoxWarianty.Height();
  ButtonNowaGrupa.SetBounds(ListBoxWarianty.Left(), dol + 4, ListBoxWarianty.Width(), 25);
  int x = ListBoxWarianty.Left() + ListBoxWarianty.Width() + 4;
  for (int k = 1; k <= 5; ++k) {
    if (!CheckListBoxGrupa[k - 1]->Visible()) continue;
    LabelGrupa[k - 1]->SetBounds(x, 4, SzerokoscKolumny, 13);
    CheckListBoxGrupa[k - 1]->SetBounds(x, ListBoxWarianty.Top(), SzerokoscKolumny, ListBoxWarianty.Height());
    ButtonLista[k - 1]->SetBounds(x, ButtonNowaGrupa.Top(), SzerokoscKolumny, 25);
    x += SzerokoscKolumny + 4;
  }
  for (int k = 6; k <= LiczbaKolumnWykluczen; ++k)
    if (CheckListBoxGrupa[k - 1]->Visible())
      x = std::max(x, CheckListBoxGrupa[k - 1]->Left() + SzerokoscKolumny + 4);
  ButtonPoradaGrup.SetBounds(x, ButtonNowaGrupa.Top(), 25, 25);
  Bevel1.SetBounds(x + 29, 4, 2, ButtonNowaGrupa.Top() + 25);
  PanelPrzyciski.SetBounds(Bevel1.Left() + 8, 4, PanelPrzyciski.Width(), PanelPrzyciski.Height());
  SetClientSize(PanelPrzyciski.Left() + PanelPrzyciski.Width() + 4,
                std::max(ButtonNowaGrupa.Top() + 29, PanelPrzyciski.Top() + PanelPrzyciski.Height() + 4));
  for (int k = 1; k <= 5; ++k)
    if (CheckListBoxGrupa[k - 1]->Visible()) {
      zaznaczenia_[k - 1] = StanZaznaczen(*CheckListBoxGrupa[k - 1]);
      KlikniecieKolumny(k);
    }

  // The edited variants are proposed in the last column shown.
  int ostatnia = 0;
  for (int k = 1; k <= LiczbaKolumnWykluczen; ++k)
    if (CheckListBoxGrupa[k - 1]->Visible()) ostatnia = k;
  if (ostatnia > 0 && !w.WariantyEdytowane.empty()) {
    for (std::int32_t v : w.WariantyEdytowane) CheckListBoxGrupa[ostatnia - 1]->SetChecked(v - 1, true);
  }
  for (int k = 1; k <= LiczbaKolumnWykluczen; ++k) zaznaczenia_[k - 1] = StanZaznaczen(*CheckListBoxGrupa[k - 1]);
  ButtonOK.SetFocus();
}

void TFormWarunek::KlikniecieKolumny(int k) {
  ui::CheckListBox& c = *CheckListBoxGrupa[k - 1];
  ButtonLista[k - 1]->SetEnabled(false);
  // Shift ranges in the first two columns only.
  if (k <= 2) ZaznaczZakres(w_, c, KliknietaPozycja(c, zaznaczenia_[k - 1]));
  if (LiczbaZaznaczonych(c) >= 2) ButtonLista[k - 1]->SetEnabled(true);
  zaznaczenia_[k - 1] = StanZaznaczen(c);
}

void TFormWarunek::KlawiszKolumny(int k, ui::Word& klawisz, ui::ShiftState s) {
  ui::CheckListBox& c = *CheckListBoxGrupa[k - 1];
  if (klawisz == ui::VK_CONTROL) {
    if (c.Items().Count() > 0) {
      const bool stan = !c.Checked(0);
      for (int i = 0; i < c.Items().Count(); ++i) c.SetChecked(i, stan);
    }
    zaznaczenia_[k - 1] = StanZaznaczen(c);
    KlikniecieKolumny(k);
  } else if (klawisz == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift) {
    w_.Dialogi.ZaznaczanieZakresu = true;
  }
}

std::vector<std::int32_t> TFormWarunek::Zaznaczone(int k) const {
  std::vector<std::int32_t> v;
  const ui::CheckListBox& c = *CheckListBoxGrupa[k - 1];
  for (int i = 0; i < c.Items().Count(); ++i)
    if (c.Checked(i)) v.push_back(i + 1);
  return v;
}

void TFormWarunek::ZapiszTabele() {
  std::array<std::vector<std::int32_t>, 10> kolumny;
  for (int k = 1; k <= LiczbaKolumnWykluczen; ++k) kolumny[k - 1] = Zaznaczone(k);
  ZapiszTabeleWykluczen(w_, kolumny);
}

void TFormWarunek::ButtonOKClick() {
  ZapiszTabele();
  SetModalResult(ui::mrOk);
}

void TFormWarunek::ButtonNowaGrupaClick() {
  ZapiszTabele();
  w_.Dialogi.NowaGrupaOferowana = true;
  w_.WariantyEdytowane.clear();
  Wyswietl();
  ButtonOK.SetFocus();
}

void TFormWarunek::ButtonListaClick(int k) {
  OtoczenieDialogow& o = w_.Dialogi;
  o.WybraneNumery = Zaznaczone(k);
  int wynik = ui::mrCancel;
  if (o.PokazListeWariantowGrupy) wynik = o.PokazListeWariantowGrupy("Warianty grupy wykluczeń nr: " + std::to_string(k));
  if (wynik == ui::mrOk) o.WybraneNumery.clear();
  ButtonOK.SetFocus();
}

void TFormWarunek::ButtonOKKeyPress(ui::KeyChar& klawisz) {
  if (klawisz == ui::VK_BACK) {
    PokazOpisHasla(w_.Sufler, 2, "Tabele wykluczeń");
    klawisz = 0;
    return;
  }
  if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(klawisz);
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

// Three variants read from .WAR, the third being edited by the attribute
// dialog that opens the table.
const ui::FormRegistration kRejestracjaWykluczen{"Varnel6", "TFormWarunek", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    for (const char* nazwa : {"Ciężar własny", "Śnieg", "Wiatr z lewej"}) {
      TSchematObciazen s{};
      s.Nazwa.Ustaw(nazwa);
      w.SchematyWariantow.push_back(s);
    }
    w.WariantyEdytowane = {3};
    return std::make_unique<TFormWarunek>(w);
  });
}};

}  // namespace
}  // namespace qd6::wyniki
