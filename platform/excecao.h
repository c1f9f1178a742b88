#pragma once
#include <QString>
#include <stdexcept>

// The one exception the program raises for a failed operation: its text is what
// the user reads ("Erro ao atualizar Salário!").
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), prvMensagem(mensagem) {}
    const QString& Message() const { return prvMensagem; }

private:
    QString prvMensagem;
};

// Text of any exception, for showing it.
QString TextoExcecao(const std::exception& e);
