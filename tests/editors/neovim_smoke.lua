-- Neovim's own LSP client against ozls on the buffer open: the diagnostics
-- it receives are written to $OZ_OUT, one "line:code:message" each.
local client = vim.lsp.start_client({ name = 'ozls', cmd = { os.getenv('OZLS') }, root_dir = vim.fn.getcwd() })
if not client then
  io.stderr:write('ozls did not start\n')
  vim.cmd('cquit 2')
end
vim.lsp.buf_attach_client(0, client)
local got = vim.wait(10000, function() return #vim.diagnostic.get(0) > 0 end, 50)
local out = assert(io.open(os.getenv('OZ_OUT'), 'w'))
for _, d in ipairs(vim.diagnostic.get(0)) do
  out:write(string.format('%d:%s:%s\n', d.lnum + 1, d.code or '', d.message))
end
out:close()
vim.lsp.stop_client(client)
vim.cmd(got and 'qall!' or 'cquit 1')
