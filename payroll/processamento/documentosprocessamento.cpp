#include "payroll/processamento/documentosprocessamento.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/dac/arquivoempregado.h"
#include "core/base/datas.h"
#include <QFile>

QString NomeDocumento(TfDAC& dac, const QString& ano, int mes, const QString& palavra, const QString& matricula,
                      const QString& nome)
{
    return RecuperaPastaWork() + ano.trimmed() + u'_' + FormataInteiro(mes, 2) + palavra +
           NomeArquivoEmpregado(dac, matricula, nome);
}

QList<TEspelhoSalarioRescisao> EspelhosSalarioRescisao(TfDAC& dac, TDateTime rescisao, const QString& matricula,
                                                       const QString& nome)
{
    QList<TEspelhoSalarioRescisao> r;
    if (rescisao <= 0) return r;
    const int ano = RetornaAno(rescisao), mes = RetornaMes(rescisao);
    QList<int> meses{mes};
    if (mes < 12) meses << 12;
    for (const int m : meses) {
        TEspelhoSalarioRescisao e;
        e.Ano = ano;
        e.Mes = m;
        e.Arquivo =
            NomeDocumento(dac, QString::number(ano), m, QStringLiteral("_Espelho_DAE_Salario_"), matricula, nome);
        e.HTML = QFile::exists(e.Arquivo + QStringLiteral(".html"));
        if (e.HTML || QFile::exists(e.Arquivo + QStringLiteral(".pdf"))) r << e;
    }
    return r;
}

QStringList ArquivosDocumento(const QString& resposta)
{
    QStringList r;
    const QStringList campos = resposta.split(u';');
    for (int i = 0; i < campos.size() && i < 5; ++i) {
        const QString arquivo = campos.at(i).trimmed();
        if (arquivo.isEmpty() || arquivo.compare(QLatin1String("vazio"), Qt::CaseInsensitive) == 0 ||
            arquivo == QLatin1String("?"))
            continue;
        r << arquivo;
    }
    return r;
}

QList<int> TamanhosPaineisDocumentos(int altura, int divisor, int paineis)
{
    QList<int> r;
    if (paineis <= 0) return r;
    const int parte = divisor > 0 ? altura / divisor : 0;
    for (int i = 0; i < paineis - 1; ++i) r << parte;
    r << altura - parte * (paineis - 1);
    return r;
}
