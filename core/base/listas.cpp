/*
 * Supplies fixed item lists as string lists and fills combo boxes with them. Each list is written
 * as one "#"-separated UTF-8 literal that Divide takes apart through ExtraiCampo, and the public
 * fillers pass the matching list to one shared helper that empties the box first.
 */
#include "listas.h"
#include "core/base/numeros.h"
#include <QComboBox>

namespace {

QStringList Divide(const char* itens)
{
    const QString texto = QString::fromUtf8(itens);
    QStringList r;
    for (int i = 1;; ++i) {
        const QString campo = ExtraiCampo(texto, i, QStringLiteral("#"));
        // ExtraiCampo answers empty for an index past the last field, which is what ends this
        // loop; an empty item inside a literal would therefore drop the items after it.
        if (campo.isEmpty()) break;
        r << campo;
    }
    return r;
}

bool Preenche(QComboBox* combo, const QStringList& itens, bool maiusculas)
{
    combo->clear();
    for (const QString& item : itens) combo->addItem(maiusculas ? item.toUpper() : item);
    return true;
}

} // namespace

QStringList ListaEstadoCivil()
{
    return Divide("Solteiro#Solteira#Casado#Casada#Separado#Separada#Divorciado#Divorciada#"
                  "Viúvo#Viúva#União Estável");
}

QStringList ListaSexo() { return Divide("Masculino#Feminino"); }

QStringList ListaUF()
{
    return Divide("AC#AL#AP#AM#BA#CE#DF#ES#GO#MA#MT#MS#MG#PA#PB#PR#PE#PI#RR#RO#RJ#RN#RS#SC#SP#SE#TO");
}

QStringList ListaDiaSemana() { return Divide("Domingo#Segunda#Terça#Quarta#Quinta#Sexta#Sábado"); }

bool PreencheEstadoCivil(QComboBox* combo, bool maiusculas) { return Preenche(combo, ListaEstadoCivil(), maiusculas); }
bool PreencheSexo(QComboBox* combo, bool maiusculas) { return Preenche(combo, ListaSexo(), maiusculas); }
bool PreencheUF(QComboBox* combo, bool maiusculas) { return Preenche(combo, ListaUF(), maiusculas); }
bool PreencheDiaSemana(QComboBox* combo, bool maiusculas) { return Preenche(combo, ListaDiaSemana(), maiusculas); }
