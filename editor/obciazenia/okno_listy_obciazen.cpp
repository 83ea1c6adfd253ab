#include "editor/obciazenia/okno_listy_obciazen.h"

#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

TFormListaObc::TFormListaObc(Edytor& e) : Form("TFormListaObc"), e_(e) {
  SetCaption("Obciążenia w zadaniu nieliniowym");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ComboBoxObc.Style = ui::csDropDownList;
  UpDownObc.Wrap = true;
  Label3.SetCaption("Nr/Mnożnik");
  ListBox1.SetHint("Numery obciążeń pierwotnych i mnożniki ich udziału");
  GroupBox1.SetCaption(" Rodzaje obciążenia ");
  GroupBox1.SetEnabled(false);
  const std::pair<ui::CheckBox*, const char*> rodzaje[] = {
      {&CheckBoxCW, "Ciężar własny"}, {&CheckBoxSs, "Siły skupione"}, {&CheckBoxSp, "Siły polowe"},
      {&CheckBoxSl, "Siły liniowe"},  {&CheckBoxSc, "Obc.ciągłe"},    {&CheckBoxT, "Termiczne"},
      {&CheckBoxSk, "Skurczowe"},     {&CheckBoxMo, "Montażowe"},     {&CheckBoxW, "Przem.wstęne"}};
  for (const auto& [c, t] : rodzaje) {
    c->SetCaption(t);
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  Label1.SetCaption("Sumy");
  Label4.SetCaption("X");
  Label5.SetCaption("Y");
  Label6.SetCaption("Z");
  LabelCW.SetCaption("Ciężar własny");
  LabelSs.SetCaption("Siły skupione");
  LabelSp.SetCaption("Siły polowe");
  LabelSl.SetCaption("Siły liniowe");
  LabelSc.SetCaption("Obc.ciągłe");
  LabelSuma.SetCaption("Razem");
  sumy_ = {{{&EditCWx, &EditCWY, &EditCWZ},
            {&EditSsX, &EditSsY, &EditSsZ},
            {&EditSpX, &EditSpY, &EditSpZ},
            {&EditSlX, &EditSlY, &EditSlZ},
            {&EditScX, &EditScY, &EditScZ},
            {&EditSumax, &EditSumaY, &EditSumaZ}}};
  const char* podpowiedzi[6] = {"Suma obciążeń wywołanych ciężarem własnym",
                                "Suma obciążeń wywołanych siłami skupionymi",
                                "",
                                "Suma obciążeń wywołanych siłami liniowymi",
                                "Suma obciążeń wywołanych siłami rozłożonymi powierzchniowo",
                                "Całkowita suma obciążeń"};
  for (int w = 0; w < 6; ++w)
    for (ui::Edit* p : sumy_[static_cast<std::size_t>(w)]) {
      p->SetReadOnly(true);
      p->SetHint(podpowiedzi[w]);
    }
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");

  auto pole = [](ui::Edit& p) { return ui::Item(&p).Chars(12); };
  ui::Describe(*this, {
      ui::Row{ui::Item(&ComboBoxObc).Chars(32), &UpDownObc},
      ui::Row{ui::Column{&Label3, ui::Item(&ListBox1).Lines(9).Chars(16)},
              ui::Group(GroupBox1, {&CheckBoxCW, &CheckBoxSs, &CheckBoxSp, &CheckBoxSl, &CheckBoxSc, &CheckBoxT,
                                    &CheckBoxSk, &CheckBoxMo, &CheckBoxW})},
      ui::Grid(4, {&Label1, &Label4, &Label5, &Label6,
                   &LabelCW, pole(EditCWx), pole(EditCWY), pole(EditCWZ),
                   &LabelSs, pole(EditSsX), pole(EditSsY), pole(EditSsZ),
                   &LabelSp, pole(EditSpX), pole(EditSpY), pole(EditSpZ),
                   &LabelSl, pole(EditSlX), pole(EditSlY), pole(EditSlZ),
                   &LabelSc, pole(EditScX), pole(EditScY), pole(EditScZ),
                   &LabelSuma, pole(EditSumax), pole(EditSumaY), pole(EditSumaZ)}),
      ui::Buttons{ui::Stretch(), &SpeedButtonHelp, &ButtonOK},
  });

  ComboBoxObc.OnChange = [this](ui::Component*) { PokazSumyObciazeniaNieliniowego(); };
  UpDownObc.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int n = static_cast<int>(ComboBoxObc.Items().Count());
    if (n < 1) return;
    int i = ComboBoxObc.ItemIndex() + (b == ui::btNext ? 1 : -1);
    if (i >= n) i = 0;
    if (i < 0) i = n - 1;
    ComboBoxObc.SetItemIndex(i);
    PokazSumyObciazeniaNieliniowego();
    WczytajZmianyPodpor();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Obciążenie płyty"); };
  ButtonOK.OnClick = [this](ui::Component*) {
    WczytajZmianyPodpor();
    SetModalResult(ui::mrOk);
  };
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  OnActivate = [this](ui::Component*) {
    if (aktywowany_) return;
    aktywowany_ = true;
    FormActivate();
  };
}

void TFormListaObc::FormActivate() {
  PokazPorade(e_, 1, "Obciążenie płyty");
  std::vector<TSchematObciazen> war;
  if (e_.Pliki().WAR.Istnieje()) static_cast<void>(e_.Pliki().WAR.CzytajWszystkie(war));  // read only: a damaged file gives its whole records
  war.resize(static_cast<std::size_t>(std::max(e_.Naglowek().LiczbaSchematow, 0)));
  ComboBoxObc.Items().Clear();
  for (std::size_t i = 0; i < war.size(); ++i) ComboBoxObc.Items().Add(std::to_string(i + 1) + "." + war[i].Nazwa.Tekst());
  int wybrany = 0;
  if (e_.Naglowek().RodzajObliczen == 7 && e_.AktualnySchemat > 0 &&
      e_.AktualnySchemat <= static_cast<std::int32_t>(war.size()))
    wybrany = e_.AktualnySchemat - 1;
  if (!war.empty()) ComboBoxObc.SetItemIndex(wybrany);
  UpDownObc.SetVisible(war.size() > 1);
  PokazSumyObciazeniaNieliniowego();
  ButtonOK.SetFocus();
}

void TFormListaObc::WczytajZmianyPodpor() {
  if (e_.Naglowek().RodzajObliczen == 7 && ZmianyPodpor && e_.AktualnySchemat > 0) ZmianyPodpor(e_.AktualnySchemat);
}

void TFormListaObc::PokazSumyObciazeniaNieliniowego() {
  const std::int32_t n = ComboBoxObc.ItemIndex() + 1;
  if (n < 1) return;
  e_.AktualnySchemat = n;
  const ob::SumyNieliniowe s = ob::PoliczSumyNieliniowe(e_, n);
  const int miejsca = std::max<int>(e_.Naglowek().MiejscaSzkicu, 0);
  ListBox1.Items().Clear();
  for (const auto& [k, m] : s.Mnozniki) ListBox1.Items().Add(std::to_string(k) + "/" + FormatujLiczbe(e_.Liczby, miejsca, m));
  ui::CheckBox* pola[ob::NlRodzajow] = {&CheckBoxCW, &CheckBoxSs, &CheckBoxSp, &CheckBoxSl, &CheckBoxSc,
                                        &CheckBoxT,  &CheckBoxSk, &CheckBoxMo, &CheckBoxW};
  for (int k = 0; k < ob::NlRodzajow; ++k) {
    pola[k]->SetChecked(s.Rodzaje[static_cast<std::size_t>(k)]);
    pola[k]->SetVisible(s.Rodzaje[static_cast<std::size_t>(k)]);
  }
  // An outline that cannot be read leaves the sums as they were.
  if (!s.Policzone) return;
  for (int w = 0; w < 6; ++w)
    for (int k = 0; k < 3; ++k) {
      const double v = w < 5 ? s.Sumy[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] : s.Razem(k);
      sumy_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]->SetText(
          v != 0 ? FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " kN" : "");
    }
}

void PokazObciazeniaNieliniowe(Edytor& e, ui::TPoint& pozycja, std::function<void(std::int32_t)> zmianyPodpor) {
  TFormListaObc d(e);
  d.ZmianyPodpor = std::move(zmianyPodpor);
  const TNaglowekZadania& h = e.Naglowek();
  if (h.RodzajObliczen == 3 && h.RodzajPodloza == 1) d.SetCaption("Obciążenia w zadaniu iteracyjnym");
  d.SetLeft(pozycja.X);
  d.SetTop(pozycja.Y);
  d.ShowModal();
  pozycja = {d.Left(), d.Top()};
  // The changes were loaded for the drawing while the list was open.
  if (h.RodzajObliczen == 7) e.Obciazenia.ZmianyPodporSchematu.clear();
}

namespace {

const ui::FormRegistration kRejestracjaListyObc{"Tobrin6", "TFormListaObc", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormListaObc>(e);
    f->ComboBoxObc.Items().Add("1.Kombinacja obciążeń płyty");
    f->ComboBoxObc.SetItemIndex(0);
    f->ListBox1.Items().Add("1/1,35");
    f->ListBox1.Items().Add("2/1,50");
    for (ui::CheckBox* c : {&f->CheckBoxCW, &f->CheckBoxSs}) c->SetChecked(true);
    f->EditCWZ.SetText("-1234,5 kN");
    f->EditSsZ.SetText("-250 kN");
    f->EditSumaZ.SetText("-1484,5 kN");
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
