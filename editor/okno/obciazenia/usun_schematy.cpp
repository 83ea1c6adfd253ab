#include "editor/okno/obciazenia/usun_schematy.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/porady.h"
#include "editor/schematy.h"
#include "platform/pliki.h"
#include "ui/bitmap.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::vector<TSchematObciazen> RekordySchematow(Edytor& e) {
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  war.resize(std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(0, e.Naglowek().LiczbaSchematow))));
  return war;
}

// "i." then, for a distributed case, its source number and ".", then the
// name.
std::vector<std::string> LinieDoUsuniecia(Edytor& e) {
  std::vector<std::string> linie;
  const std::vector<TSchematObciazen> war = RekordySchematow(e);
  for (std::size_t i = 0; i < war.size(); ++i) {
    std::string t = std::to_string(i + 1) + ".";
    if (war[i].SchematZrodlowy > 0) t += std::to_string(war[i].SchematZrodlowy) + ".";
    linie.push_back(t + war[i].Nazwa.Tekst());
  }
  return linie;
}

}  // namespace

TFormUsunObc::TFormUsunObc(Edytor& e, const std::vector<std::int32_t>& proponowane, int wysokoscSzkicu)
    : TFormListaSchematow(LinieDoUsuniecia(e), wysokoscSzkicu, "TFormUsunObc", "Usuwanie obciążeń"), e_(e) {
  const std::vector<TSchematObciazen> war = RekordySchematow(e);
  for (const TSchematObciazen& s : war) {
    atrybuty_.push_back(s.Atrybut);
    jednostkowe_.push_back(s.SilyJednostkowe != 0);
  }
  const int n = CheckListBox.Items().Count();
  CheckListBox.SetColor(ui::clInfoBk);
  SpeedButtonZamien.SetVisible(false);

  // The attribute boxes shown only for attributes some case has.
  struct Pole {
    ui::CheckBox* b;
    const char* napis;
    int atrybut;  // -1: the unit-load byte
  };
  const Pole pola[] = {{&CheckBoxWyl, "Wyłączone", 0}, {&CheckBoxSt, "Obc. stałe", 1}, {&CheckBoxZm, "Zmienne", 2},
                       {&CheckBoxWar, "Warunkowe", 3}, {&CheckBoxZal, "Zależne", 4},  {&CheckBoxJedn, "Jednostkowe", -1}};
  for (const Pole& p : pola) {
    bool jest = false;
    for (std::size_t i = 0; i < atrybuty_.size(); ++i)
      jest = jest || (p.atrybut < 0 ? jednostkowe_[i] != 0 : atrybuty_[i] == p.atrybut);
    p.b->SetCaption(p.napis);
    p.b->SetVisible(jest);
    ui::CheckBox* b = p.b;
    const int a = p.atrybut;
    b->OnClick = [this, b, a](ui::Component*) { ZaznaczAtrybut(*b, a); };
  }
  CheckBoxAll.SetCaption("Wszystkie");
  CheckBoxAll.OnClick = [this](ui::Component*) {
    if (bezOdznaczania_ || !CheckBoxAll.Checked()) return;
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, true);
    ZapamietajStan();
    ButtonOK.SetFocus();
  };

  for (std::int32_t s : proponowane)
    if (s >= 1 && s <= n) CheckListBox.SetChecked(s - 1, true);
  ZapamietajStan();
  proponowane_ = !proponowane.empty();

  // The attribute boxes and "Z" with its "?" beside the list; the list as
  // wide as its widest line plus 60, with more than 7 cases as high as all
  // of them (the height of "A" a line, plus 10) up to the sketch's height
  // less 100, the dialog then at 50 from the top.
  SpeedButtonZmiana.SetCaption("Z");
  SpeedButtonHelpWybor.SetCaption("?");
  std::vector<ui::Item> obok;
  for (ui::CheckBox* b : {&CheckBoxAll, &CheckBoxWyl, &CheckBoxSt, &CheckBoxZm, &CheckBoxWar, &CheckBoxZal, &CheckBoxJedn})
    obok.emplace_back(b);
  obok.emplace_back(ui::Row{&SpeedButtonZmiana, &SpeedButtonHelpWybor});
  ui::Bitmap bm;
  ui::TSize lista{};
  OdGory = WymiarListy(7, std::max(1, bm.Canvas().TextHeight("A")), 10, 60, wysokoscSzkicu, lista);
  OpiszListe(lista, {ui::Item(ui::Column(obok).Gap(2))}, {});
  if (OdGory) SetTop(50);

  // "Z" inverts the ticks; all of them then ticked tick "Wszystkie".
  SpeedButtonZmiana.OnClick = [this](ui::Component*) {
    bezOdznaczania_ = true;
    SpeedButtonZamien.Click();
    bezOdznaczania_ = false;
    bool wszystkie = CheckListBox.Items().Count() > 0;
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) wszystkie = wszystkie && CheckListBox.Checked(i);
    if (wszystkie) CheckBoxAll.SetChecked(true);
    ButtonOK.SetFocus();
  };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Wybór z listy"); };
  CheckListBox.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazPorade(e_, 2, "Wybór z listy");
  };

  ButtonOK.OnClick = [this](ui::Component*) {
    const int ile = CheckListBox.Items().Count();
    int zaznaczone = 0;
    for (int i = 0; i < ile; ++i) zaznaczone += CheckListBox.Checked(i) ? 1 : 0;
    if (!proponowane_) {
      if (zaznaczone == 0) {
        if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie schematy?", "Operacja jest nieodwracalna", "Tak", "Nie"))
          return;
        CheckBoxAll.SetChecked(true);
        for (int i = 0; i < ile; ++i) CheckListBox.SetChecked(i, true);
        ZapamietajStan();
      } else if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć zaznaczone schematy?", "Operacja jest nieodwracalna", "Tak",
                                   "Nie")) {
        return;
      }
    }
    WybraneSchematy.clear();
    for (int i = 0; i < ile; ++i)
      if (CheckListBox.Checked(i)) WybraneSchematy.push_back(i + 1);
    SetModalResult(ui::mrOk);
  };
  OtwarcieDialogu(e_, *this, "Schematy/Usuń", ButtonOK, ButtonOK);
  ButtonOK.SetFocus();
}

void TFormUsunObc::ZaznaczAtrybut(ui::CheckBox& b, int atrybut) {
  if (bezOdznaczania_ || !b.Checked()) return;
  for (int i = 0; i < CheckListBox.Items().Count() && static_cast<std::size_t>(i) < atrybuty_.size(); ++i)
    if (atrybut < 0 ? jednostkowe_[i] != 0 : atrybuty_[i] == atrybut) CheckListBox.SetChecked(i, true);
  ZapamietajStan();
  ButtonOK.SetFocus();
}

// A click in the list (or Ctrl there) leaves the items as it set them and
// unticks "Wszystkie" and the attribute boxes but "Jednostkowe".
void TFormUsunObc::PoZmianie() {
  if (bezOdznaczania_) return;
  bezOdznaczania_ = true;
  for (ui::CheckBox* b : {&CheckBoxAll, &CheckBoxWyl, &CheckBoxSt, &CheckBoxZm, &CheckBoxWar, &CheckBoxZal})
    b->SetChecked(false);
  bezOdznaczania_ = false;
}

void UsunSchematy(TFormDane& okno, Edytor& e, const std::vector<std::int32_t>& proponowane) {
  TNaglowekZadania& h = e.Naglowek();
  if (h.LiczbaSchematow < 1) return;
  if (h.LiczbaWariantowDodanych > 0 &&
      !KomunikatEdytora(e, "PYTANIE", "Dodatkowe warianty zostaną usunięte", "Kontynuować?", "Tak", "Nie"))
    return;
  // No case may be open while cases are removed.
  if (okno.PanelObc.Visible() && okno.PrzyciskiObciazen) okno.PrzyciskiObciazen->ButtonKoniecObc.Click();
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);

  // The results of the cases go before the choice, whatever it is.
  UsunWariantyDodane(e);
  h.InneBetonyWymiarowania = 0;
  h.WariantFundamentu = 0;
  for (const char* r : {"ZBO", "WZB", "PRS"}) {
    const PlikZadania plik(e.zadanie.Sciezka(r), 1);
    static_cast<void>(ZapisUdany(e, plik, plik.Usun()));  // its message is shown
  }
  okno.SpeedButtonWyniki.SetVisible(platform::FileExists(e.zadanie.Sciezka("PRD")));

  okno.KoniecTrybuEdycji(false, false);
  bool ok = false;
  bool wszystkie = false;
  int atrybut = 0;
  std::vector<std::int32_t> wybrane;
  {
    TFormUsunObc d(e, proponowane, okno.PaintBoxSzkic.Height());
    d.SetCaption("Usuwanie schematów (" + std::to_string(h.LiczbaSchematow) + ")");
    // At the window's dialog position, or 50 from the top for a list cut to
    // the sketch or a dialog reaching below it.
    d.SetLeft(okno.PozycjaOkna.X);
    const bool gora = d.OdGory || okno.PozycjaOkna.Y + d.Height() > okno.PaintBoxSzkic.Height();
    d.SetTop(gora ? 50 : okno.PozycjaOkna.Y);
    ok = d.ShowModal() == ui::mrOk;
    okno.PozycjaOkna = {d.Left(), d.Top()};
    wszystkie = d.CheckBoxAll.Checked();
    int kod = 1;
    for (const ui::CheckBox* b : {&d.CheckBoxSt, &d.CheckBoxZm, &d.CheckBoxWar, &d.CheckBoxZal}) {
      if (b->Checked()) {
        atrybut = kod;
        break;
      }
      ++kod;
    }
    wybrane = d.WybraneSchematy;
  }
  if (ok) {
    h.ModelZmieniony = 1;
    const std::int32_t n = h.LiczbaSchematow;
    if (wszystkie) {
      std::uint8_t& z = e.Obliczenia.ZnacznikDoSprawdzenia;
      if (z == 3) z = 1;
      else if (z == 4) z = 2;
      h.LiczbaSchematow = 0;
      h.ElementyObcRuchomych = 0;
      ZapiszNaglowekZadania(e);
      for (const char* r : {"WAR", "AEN", "SKU", "SPR", "TYL", "LIB", "LIP", "TYC", "CIS", "LIC", "TEM",
                            "SKB", "SKP", "MON", "PRW", "ZMB", "ZMC", "ZME", "ZMP", "ZMG", "ZMM", "SLU"}) {
        const PlikZadania plik(e.zadanie.Sciezka(r), 1);
        static_cast<void>(ZapisUdany(e, plik, plik.Usun()));  // its message is shown
      }
    } else if (atrybut > 0) {
      obciazenia::UsunSchematyAtrybutu(e, static_cast<std::uint8_t>(atrybut));
    } else {
      std::vector<std::int32_t> znaczniki(static_cast<std::size_t>(n), 0);
      for (std::int32_t s : wybrane)
        if (s >= 1 && s <= n) znaczniki[s - 1] = 1;
      obciazenia::UsunIPrzenumerujSchematy(e, znaczniki);
    }
    ZapiszNaglowekZadania(e);
    if (h.LiczbaSchematow == 0) okno.SpeedButtonSchemat.GetFont().Color = ui::clBlue;
  }
  okno.KoniecTrybuEdycji(true, true);
  okno.UstawTytul();
}

namespace {

const ui::FormRegistration kRejestracjaUsuwaniaObciazen{"Tobrin6", "TFormUsunObc", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormUsunObc>(e, std::vector<std::int32_t>{}, 600); });
}};

}  // namespace

}  // namespace qd6::edytor
