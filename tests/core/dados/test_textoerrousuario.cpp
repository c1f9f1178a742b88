#include "core/dados/fbcliente.h"
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

QString Texto(const std::exception& e) { return TextoErroUsuario(e); }

} // namespace

TEST(TextoErroUsuario, ErroDoMotorComecaPorUmaLinhaEmPortuguesESeguidaDoTextoDoMotor)
{
    struct Caso { QList<qint64> codigos; const char* inicio; };
    const Caso casos[] = {
        {{335544569, 335544580}, "Erro no banco de dados: a consulta usa uma tabela ou coluna que não existe."},
        {{335544665, 335545072}, "Registro duplicado: já existe um registro com a mesma chave no banco de dados."},
        {{335544466}, "Violação de integridade: o registro está ligado a outros registros do banco de dados."},
        {{335544336, 335544878}, "O registro está sendo alterado em outra janela ou por outro usuário. Tente novamente em instantes."},
        {{335544721}, "A conexão com o banco de dados falhou."},
        {{335544334}, "Erro no banco de dados: um valor não pôde ser convertido para o tipo do campo."},
        {{335544321, 335544914}, "Erro no banco de dados: um valor é maior do que o campo permite."},
        // The same generic code, told apart by the one after it.
        {{335544321, 335544565}, "Erro no banco de dados: um texto tem um caractere que o conjunto de caracteres do "
                                 "banco de dados não aceita."},
        {{335544778}, "Erro no banco de dados: divisão por zero."},
        {{335544344, 335544737}, "Erro no banco de dados: o arquivo do banco de dados não pôde ser gravado "
                                 "(o disco pode estar cheio)."},
        {{335544569, 335544436}, "Erro no banco de dados."},
    };
    for (const Caso& c : casos) {
        const ErroBanco e(c.codigos, QStringLiteral("engine text\n-detail"));
        EXPECT_EQ(Texto(e), QString::fromUtf8(c.inicio) + QStringLiteral("\r\n\r\nengine text\n-detail"))
            << c.codigos.first();
    }
    EXPECT_EQ(Texto(ErroBanco({335544466}, QStringLiteral("  "))),
              QStringLiteral("Violação de integridade: o registro está ligado a outros registros do banco de dados."));
}

TEST(TextoErroUsuario, NossosTextosPassamComoEstaoEOsDaBibliotecaGanhamUmaLinhaEmPortugues)
{
    EXPECT_EQ(Texto(Exception(QStringLiteral("Erro ao atualizar Salário!"))), QStringLiteral("Erro ao atualizar Salário!"));
    EXPECT_EQ(Texto(std::bad_alloc()), QStringLiteral("Memória insuficiente para concluir a operação!"));
    EXPECT_EQ(Texto(std::out_of_range("vector::_M_range_check")),
              QStringLiteral("Erro inesperado!\r\n\r\nvector::_M_range_check"));
}
