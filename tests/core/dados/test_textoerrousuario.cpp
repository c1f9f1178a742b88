#include "core/dados/fbcliente.h"
#include "testutil.h"
#include <gtest/gtest.h>
#include <cerrno>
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

// What the user can see to is said after a step's own message; the engine's code
// of a full disk comes with the system's error, which tells why.
TEST(TextoErroUsuario, MotivoDeUmPassoQueFalhou)
{
    struct Caso {
        QList<qint64> codigos;
        int sistema;
        const char* motivo;   // empty: the step's message alone
    };
    const Caso casos[] = {
        // The engine's write error: "I/O error during write ... No space left on device".
        {{335544344, 335544737}, ENOSPC,
         "O arquivo do banco de dados não pôde ser gravado: não há espaço livre no disco."},
        {{335544344, 335544737}, EFBIG,
         "O arquivo do banco de dados não pôde ser gravado: o arquivo excede o tamanho máximo permitido."},
        {{335544344, 335544737}, 0, "O arquivo do banco de dados não pôde ser gravado (o disco pode estar cheio)."},
        // An extension of the file refused by a full disk, without the write code.
        {{335544344}, ENOSPC, "O arquivo do banco de dados não pôde ser gravado: não há espaço livre no disco."},
        {{335544344}, ENOENT, ""},
        {{335544721}, 0, "A conexão com o banco de dados falhou."},
        // The program's own failures: the step's message says enough.
        {{335544665}, 0, ""},
        {{335544558}, 0, ""},
        {{335544345}, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigos.first());
        const ErroBanco e(c.codigos, QStringLiteral("engine text"), c.sistema);
        const QString motivo = QString::fromUtf8(c.motivo);
        EXPECT_EQ(MotivoFalhaBanco(e), motivo);
        EXPECT_EQ(MensagemComMotivo(QStringLiteral("Erro ao atualizar Salário!"), e),
                  motivo.isEmpty() ? QStringLiteral("Erro ao atualizar Salário!")
                                   : QStringLiteral("Erro ao atualizar Salário!\r\n\r\n") + motivo);
    }
    EXPECT_EQ(MensagemComMotivo(QStringLiteral("Erro ao gravar dados!"), Exception(QStringLiteral("x"))),
              QStringLiteral("Erro ao gravar dados!"));
    // A message of no step says the same, with the engine's text after it.
    EXPECT_EQ(TextoErroUsuario(ErroBanco({335544344, 335544737}, QStringLiteral("engine"), ENOSPC)),
              QString::fromUtf8("Erro no banco de dados: o arquivo do banco de dados não pôde ser gravado: não há "
                                "espaço livre no disco.\r\n\r\nengine"));
}

// The system's error reaches the layer with the engine's codes.
TEST(TextoErroUsuario, ErroDoSistemaVemDoMotor)
{
    fb::ParametrosConexao p;
    p.banco = PastaTeste() + QStringLiteral("nao/existe/BANCO.FDB");
    try {
        fb::Conexao::Abre(p);
        ADD_FAILURE() << "abriu";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.Contem(335544344)) << e.Message().toStdString();
        EXPECT_EQ(e.ErroSistema(), ENOENT) << e.Message().toStdString();
    }
}
